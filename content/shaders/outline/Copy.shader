/* { "name": "Outline/Copy", "passes": [{ "stencil": { "reference": 255, "drawsOnce": true } }] } */

// Takes the shapes down to the outline's own size. Its stamp is one that no later pass uses.

#ifdef VERTEX
layout(location = 0) in vec4 position;
uniform mat4 _ViewProjection;
out vec4 clip;

void main() {
    gl_Position = clip = _ViewProjection * position;
}
#else
uniform sampler2D _MainTex;
in vec4 clip;
out vec4 pixel;

void main() {
    pixel = texture(_MainTex, clip.xy / clip.w * 0.5 + 0.5);
}
#endif
