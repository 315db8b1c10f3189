/* {
    "name": "Outline/Blur",
    "keywords": ["BOX", "GAUSSIAN5X5", "GAUSSIAN9X9"],
    "passes": [{ "stencil": { "referenceFrom": "_Ref", "drawsOnce": true } }]
} */

// Blurs along one axis, with _Shift pixels between two samples.

#ifdef VERTEX
layout(location = 0) in vec4 position;
uniform mat4 _ViewProjection;
out vec4 clip;

void main() {
    gl_Position = clip = _ViewProjection * position;
}
#else
// From the middle outwards.
#if defined GAUSSIAN9X9
const float Weights[] = float[](70.0, 56.0, 28.0, 8.0, 1.0);
#elif defined GAUSSIAN5X5
const float Weights[] = float[](6.0, 4.0, 1.0);
#else
const float Weights[] = float[](1.0, 1.0);
#endif
uniform sampler2D _MainTex;
uniform vec2 _Shift;
in vec4 clip;
out vec4 pixel;

void main() {
    vec2 place = clip.xy / clip.w * 0.5 + 0.5;
    vec2 stride = _Shift / vec2(textureSize(_MainTex, 0));
    float total = Weights[0];
    pixel = texture(_MainTex, place) * total;
    for (int i = 1; i < Weights.length(); ++i) {
        vec2 offset = stride * float(i);
        pixel += (texture(_MainTex, place - offset) + texture(_MainTex, place + offset)) * Weights[i];
        total += 2.0 * Weights[i];
    }
    pixel /= total;
}
#endif
