/* { "name": "Hidden/PostProcessing/RadialBlur", "passes": [{}, {}, {}, {}] } */

// The mean of samples on the way to a centre. _Params is the share of that way between two samples, then the centre.

#ifdef VERTEX
layout(location = 0) in vec4 position;
out vec2 place;

void main() {
    gl_Position = position;
    place = position.xy * 0.5 + 0.5;
}
#else
const int Samples = PASS == 0 ? 4 : PASS == 1 ? 8 : PASS == 2 ? 10 : 20;
uniform sampler2D _MainTex;
uniform vec3 _Params;
in vec2 place;
out vec4 pixel;

void main() {
    vec2 stride = (_Params.yz - place) * _Params.x;
    pixel = vec4(0.0);
    for (int i = 0; i < Samples; ++i) pixel += texture(_MainTex, place + stride * float(i));
    pixel /= float(Samples);
}
#endif
