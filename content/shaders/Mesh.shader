/* {
    "name": "Mesh/Default",
    "passes": [{ "testsDepth": true, "writesDepth": true, "cullsBack": true }],
    "defaults": { "_Color": "#ffffff" }
} */

// An opaque, unlit surface: a texture, tinted by the vertices and the material.

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
uniform mat4 _ViewProjection;
uniform mat4 _Model;
uniform vec4 _Color;
out vec4 tint;
out vec2 place;

void main() {
    gl_Position = _ViewProjection * _Model * vec4(position, 1.0);
    tint = color * _Color;
    place = uv;
}
#else
uniform sampler2D _MainTex;
in vec4 tint;
in vec2 place;
out vec4 pixel;

void main() {
    pixel = vec4(texture(_MainTex, place).rgb * tint.rgb, 1.0);
}
#endif
