"""An independent WebSocket server for the channel's tests: web_socket_peer.py [certificate key].

Prints its process id and its port, then echoes each package (a four-byte serial and a text), unless the text is one
of the orders below.
"""
import asyncio
import os
import ssl
import sys

import websockets


async def serve(socket):
    try:
        async for message in socket:
            serial, order = message[:4], message[4:].decode().split(":")
            if order[0] == "close":
                await socket.close(int(order[1]), order[2])
            elif order[0] == "cut":
                socket.transport.abort()
                return
            elif order[0] == "garbage":
                socket.transport.write(b"\xff" * 16)
            elif order[0] == "text":
                await socket.send("text")
            elif order[0] == "path":
                await (await socket.ping())
                await socket.send([serial, socket.path.encode()])
            else:
                await socket.send(message)
    except websockets.ConnectionClosed:
        pass


async def main():
    tls = None
    if len(sys.argv) > 1:
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(*sys.argv[1:])
    parent = os.getppid()
    async with websockets.serve(serve, "127.0.0.1", 0, ssl=tls) as server:
        print(os.getpid(), server.sockets[0].getsockname()[1], flush=True)
        while os.getppid() == parent:
            await asyncio.sleep(1)


asyncio.run(main())
