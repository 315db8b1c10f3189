/* { "name": "Screen/Copy" } */

// Copies one target over another.

#ifdef VERTEX
layout(location = 0) in vec4 position;
out vec2 place;

void main() {
    gl_Position = position;
    place = position.xy * 0.5 + 0.5;
}
#else
uniform sampler2D _MainTex;
in vec2 place;
out vec4 pixel;

void main() {
    pixel = texture(_MainTex, place);
}
#endif
