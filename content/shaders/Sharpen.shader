/* { "name": "Hidden/PostProcessing/Sharpen" } */

// Weights a pixel against its four neighbours.

#ifdef VERTEX
layout(location = 0) in vec4 position;
out vec2 place;

void main() {
    gl_Position = position;
    place = position.xy * 0.5 + 0.5;
}
#else
uniform sampler2D _MainTex;
uniform float _CentralFactor;
uniform float _SideFactor;
in vec2 place;
out vec4 pixel;

void main() {
    vec3 texel = vec3(1.0 / vec2(textureSize(_MainTex, 0)), 0.0);
    vec4 center = texture(_MainTex, place);
    vec4 sides = texture(_MainTex, place + texel.xz) + texture(_MainTex, place - texel.xz) +
                 texture(_MainTex, place + texel.zy) + texture(_MainTex, place - texel.zy);
    pixel = vec4(max(center.rgb * _CentralFactor - sides.rgb * _SideFactor, 0.0), center.a);
}
#endif
