/* { "name": "Outline/ClearStencil", "passes": [{ "writesColor": false, "stencil": { "reference": 0 } }] } */

// Takes the outline's stamps off the camera's stencil buffer.

#ifdef VERTEX
layout(location = 0) in vec4 position;
uniform mat4 _ViewProjection;
out vec4 clip;

void main() {
    gl_Position = clip = _ViewProjection * position;
}
#else
void main() {}
#endif
