/* { "name": "Outline/Expand", "passes": [{ "stencil": { "referenceFrom": "_Ref", "drawsOnce": true } }] } */

// Widens the shapes by _Shift pixels to both sides.

#ifdef VERTEX
layout(location = 0) in vec4 position;
uniform mat4 _ViewProjection;
out vec4 clip;

void main() {
    gl_Position = clip = _ViewProjection * position;
}
#else
uniform sampler2D _MainTex;
uniform vec2 _Shift;
in vec4 clip;
out vec4 pixel;

void main() {
    vec2 place = clip.xy / clip.w * 0.5 + 0.5;
    vec2 stride = _Shift / vec2(textureSize(_MainTex, 0));
    pixel = max(texture(_MainTex, place), max(texture(_MainTex, place - stride), texture(_MainTex, place + stride)));
}
#endif
