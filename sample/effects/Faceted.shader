/* { "name": "Sample/Faceted", "passes": [{ "testsDepth": true, "writesDepth": true }] } */

// The colours of the vertices under one lamp, with each triangle lit as the plane that it is.

#ifdef VERTEX
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 color;
uniform mat4 _ViewProjection;
uniform mat4 _Model;
out vec3 world;
out vec3 tint;

void main() {
    world = (_Model * position).xyz;
    tint = color.rgb;
    gl_Position = _ViewProjection * vec4(world, 1.0);
}
#else
in vec3 world;
in vec3 tint;
out vec4 pixel;

void main() {
    vec3 normal = normalize(cross(dFdy(world), dFdx(world)));
    float light = max(dot(normal, normalize(vec3(-0.25, 0.7, -0.65))), 0.0);
    pixel = vec4(tint * (0.52 + 0.52 * light), 1.0);
}
#endif
