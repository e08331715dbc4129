#include "engine/render/detail/GlShaderSources.h"

namespace Engine::GlShaderSources {

const char* Header(bool gles) {
    return gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
}

// Instanced meshes: a vertex (position, normal, uv) arrives as two vec4s in attributes 0 and 1, the model
// matrix per instance in attributes 2 to 5. A positive uOutline pushes every vertex out along its normal
// (in world units) for the inverted-hull outline pass.
const char* const kMeshVertex = R"(
layout(location = 0) in vec4 aPositionNormalX;
layout(location = 1) in vec4 aNormalYzUv;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
uniform mat4 uViewProjection;
uniform float uOutline;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec3 aPosition = aPositionNormalX.xyz;
    vec3 aNormal = vec3(aPositionNormalX.w, aNormalYzUv.xy);
    vec2 aUv = aNormalYzUv.zw;
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vec3 n = normalize(transpose(inverse(mat3(model))) * aNormal);
    world.xyz += n * uOutline;
    vNormal = n;
    vUv = aUv;
    vColor = vec4(1.0);
    gl_Position = uViewProjection * world;
}
)";

// Two tones: _HColor where the light falls, _SColor where it does not, with a narrow soft edge.
const char* const kToonFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 _Color;
uniform vec4 _HColor;
uniform vec4 _SColor;
uniform sampler2D _MainTex;
uniform vec3 uLightDirection;
uniform vec4 uLightColor;
uniform vec4 uAmbient;
out vec4 fragColor;
void main() {
    vec4 albedo = _Color * texture(_MainTex, vUv);
    float ndl = dot(normalize(vNormal), -uLightDirection);
    float ramp = smoothstep(0.0, 0.12, ndl);
    vec3 tone = mix(_SColor.rgb, _HColor.rgb, ramp);
    fragColor = vec4(albedo.rgb * (tone * uLightColor.rgb + uAmbient.rgb), albedo.a);
}
)";

const char* const kOutlineFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 _OutlineColor;
out vec4 fragColor;
void main() { fragColor = vec4(_OutlineColor.rgb, 1.0); }
)";

const char* const kUnlitFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 _Color;
uniform vec4 _TintColor;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() { fragColor = _Color * _TintColor * texture(_MainTex, vUv); }
)";

const char* const kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform vec4 _TintColor;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() { fragColor = _TintColor * vColor * texture(_MainTex, vUv); }
)";

// Particle quads come already facing the camera, in world space.
const char* const kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// One triangle covering the screen, at the far plane.
const char* const kFullscreenVertex = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The sky's triangle comes through the mesh vertex stage.
const char* const kSkyFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 _TopColor;
uniform vec4 _BottomColor;
out vec4 fragColor;
void main() {
    float t = smoothstep(0.0, 1.0, clamp(vUv.y, 0.0, 1.0));
    fragColor = vec4(mix(_BottomColor.rgb, _TopColor.rgb, t), 1.0);
}
)";

const char* const kCopyFragment = R"(
in vec2 vUv;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() { fragColor = vec4(texture(_MainTex, vUv).rgb, 1.0); }
)";

const char* const kBscFragment = R"(
in vec2 vUv;
uniform sampler2D _MainTex;
uniform float _Brightness;
uniform float _Saturation;
uniform float _Contrast;
out vec4 fragColor;
void main() {
    vec3 c = texture(_MainTex, vUv).rgb * _Brightness;
    float l = dot(c, vec3(0.2125, 0.7154, 0.0721));
    c = mix(vec3(l), c, _Saturation);
    c = mix(vec3(0.5), c, _Contrast);
    fragColor = vec4(c, 1.0);
}
)";

// Grey from the scene's depth: distance over the far plane, raised to _DepthPower.
const char* const kDepthFragment = R"(
in vec2 vUv;
uniform sampler2D _MainTex;
uniform sampler2D uDepth;
uniform float _DepthPower;
uniform vec2 uClip;
out vec4 fragColor;
void main() {
    float z = texture(uDepth, vUv).r * 2.0 - 1.0;
    float n = uClip.x;
    float f = uClip.y;
    float eye = 2.0 * n * f / (f + n - z * (f - n));
    float d = pow(clamp(eye / f, 0.0, 1.0), _DepthPower);
    fragColor = vec4(vec3(d), 1.0);
}
)";

const char* const kLuminosityFragment = R"(
in vec2 vUv;
uniform sampler2D _MainTex;
uniform float _Luminosity;
out vec4 fragColor;
void main() {
    vec3 c = texture(_MainTex, vUv).rgb;
    float l = dot(c, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(mix(c, vec3(l), _Luminosity), 1.0);
}
)";

const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() { fragColor = vColor * texture(_MainTex, vUv); }
)";

}  // namespace Engine::GlShaderSources
