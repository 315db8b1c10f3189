/* {
    "name": "Outline/Final",
    "keywords": ["USE_SECOND_OVERLAY"],
    "passes": [{
        "sourceFrom": "_SourceFactor",
        "destinationFrom": "_DestinationFactor",
        "stencil": { "reference": 1, "drawsOnce": true }
    }]
} */

// Lays the main outline over the second, and both over the picture, except where the objects have stamped it.

#ifdef VERTEX
layout(location = 0) in vec4 position;
uniform mat4 _ViewProjection;
out vec4 clip;

void main() {
    gl_Position = clip = _ViewProjection * position;
}
#else
const float FactorOne = 1.0;
uniform sampler2D _MainTex, _SecondMainTex;
uniform sampler2D _OverlayTex, _SecondOverlayTex;
uniform vec4 _OverlayParams, _SecondOverlayParams;
uniform float _OutlineColorIntensity, _SecondOutlineColorIntensity;
uniform float _SourceFactor;
uniform float _Seconds;
in vec4 clip;
out vec4 pixel;

// Premultiplied, like the targets. Intensity makes an outline more solid and keeps its hue.
vec4 Outline(vec2 place, sampler2D shapes, float intensity, sampler2D overlay, vec4 motion) {
    vec4 shape = texture(shapes, place);
    vec4 pattern = texture(overlay, fract(place * motion.zw + motion.xy * _Seconds));
    float cover = clamp(shape.a * intensity, 0.0, 1.0) * pattern.a;
    return vec4(shape.rgb / max(shape.a, 0.001) * pattern.rgb, 1.0) * cover;
}

void main() {
    vec2 place = clip.xy / clip.w * 0.5 + 0.5;
    pixel = Outline(place, _MainTex, _OutlineColorIntensity, _OverlayTex, _OverlayParams);
#ifdef USE_SECOND_OVERLAY
    pixel += Outline(place, _SecondMainTex, _SecondOutlineColorIntensity, _SecondOverlayTex, _SecondOverlayParams) *
             (1.0 - pixel.a);
#endif
    if (_SourceFactor != FactorOne) pixel.rgb /= max(pixel.a, 0.001);
}
#endif
