/* { "name": "Outline/ObjectInfo", "passes": [{ "stencil": { "reference": 1 } }] } */

// Fills an object's shape with the outline's colour, and stamps it so that the final pass leaves the object alone.

#ifdef VERTEX
layout(location = 0) in vec4 position;
layout(location = 2) in vec2 uv;
uniform mat4 _ViewProjection;
uniform mat4 _Model;
out vec2 place;

void main() {
    gl_Position = _ViewProjection * _Model * position;
    place = uv;
}
#else
uniform sampler2D _MainTex;
uniform vec4 _OutlineColor;
in vec2 place;
out vec4 pixel;

void main() {
    if (texture(_MainTex, place).a < 0.5) discard;
    pixel = vec4(_OutlineColor.rgb * _OutlineColor.a, _OutlineColor.a);
}
#endif
