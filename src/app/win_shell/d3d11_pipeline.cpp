/*
 * Builds the Direct3D objects that painting needs before its first frame: shaders compiled at run
 * time from embedded HLSL, the vertex layout, fixed render states and two constant buffers.
 * create_paint_pipeline runs the steps in turn and returns the first error; what was made until
 * then is released with the half-filled pipeline. Textures and geometry buffers start out empty.
 */
#include "app/win_shell/d3d11_pipeline.h"

#include "kit/base/text.h"

#include <format>

#include <d3dcompiler.h>

namespace stillreel {
namespace {

// The bytes have no terminating zero, so the compiler gets their length from sizeof.
constexpr unsigned char SHADER_TEXT[] = {
#embed "shaders.hlsl"
};

// The view points into the blob and is valid only as long as the blob lives, so compile_shader
// returns a copy.
std::string_view bytes_of(ID3DBlob* blob) {
    return blob ? std::string_view(static_cast<const char*>(blob->GetBufferPointer()), blob->GetBufferSize()) : "";
}

Result<std::string> compile_shader(const char* entry_point, const std::string& target) {
    ComPtr<ID3DBlob> code, messages;
    const HRESULT status = D3DCompile(SHADER_TEXT, sizeof SHADER_TEXT, "shaders.hlsl", nullptr, nullptr, entry_point,
                                      target.c_str(), 0, 0, &code, &messages);
    if (FAILED(status))
        return fail(std::format("D3DCompile failed: HRESULT 0x{:08X}: {}", static_cast<std::uint32_t>(status),
                                to_valid_utf8(split(bytes_of(messages.Get()), {"", 1}).front())));
    if (!code)
        return fail("D3DCompile returned no code");
    return std::string(bytes_of(code.Get()));
}

// Direct3D checks the elements against the input signature inside the compiled ui_vs, so this
// needs its bytecode and not the shader object.
Result<> create_input_layout(ID3D11Device& device, const std::string& vertex_shader, PaintPipeline& pipeline) {
    // Each format must fit the type of its gui::Vertex field. UNORM turns the colour's bytes into
    // floats from 0 to 1, so 51 arrives as 0.2.
    constexpr D3D11_INPUT_ELEMENT_DESC ELEMENTS[] = {
        {"POSITION", 0, DXGI_FORMAT_R32G32_FLOAT, 0, offsetof(gui::Vertex, position), D3D11_INPUT_PER_VERTEX_DATA, 0},
        {"TEXCOORD", 0, DXGI_FORMAT_R32G32_FLOAT, 0, offsetof(gui::Vertex, uv), D3D11_INPUT_PER_VERTEX_DATA, 0},
        {"COLOR", 0, DXGI_FORMAT_R8G8B8A8_UNORM, 0, offsetof(gui::Vertex, color), D3D11_INPUT_PER_VERTEX_DATA, 0},
    };
    return check("CreateInputLayout (ui)", device.CreateInputLayout(ELEMENTS, std::size(ELEMENTS), vertex_shader.data(),
                                                                    vertex_shader.size(), &pipeline.input_layout));
}

Result<> create_shaders(ID3D11Device& device, PaintPipeline& pipeline) {
    // A device below feature level 11 cannot load shader model 5.
    const std::string model = pipeline.device->feature_level >= D3D_FEATURE_LEVEL_11_0 ? "5_0" : "4_0";
    // At feature level 10_1 the targets become vs_4_0 and ps_4_0.
    const auto ui_vs = compile_shader("ui_vs", "vs_" + model), ui_ps = compile_shader("ui_ps", "ps_" + model);
    const auto video_vs = compile_shader("video_vs", "vs_" + model),
               video_ps = compile_shader("video_ps", "ps_" + model);
    // The calls below dereference all four results, so each must have passed here.
    for (const auto* code : {&ui_vs, &ui_ps, &video_vs, &video_ps})
        RETURN_IF_ERROR(*code);

    RETURN_IF_ERROR(check("CreateVertexShader (ui)",
                          device.CreateVertexShader(ui_vs->data(), ui_vs->size(), nullptr, &pipeline.ui_vs)));
    RETURN_IF_ERROR(check("CreatePixelShader (ui)",
                          device.CreatePixelShader(ui_ps->data(), ui_ps->size(), nullptr, &pipeline.ui_ps)));
    RETURN_IF_ERROR(check("CreateVertexShader (video)",
                          device.CreateVertexShader(video_vs->data(), video_vs->size(), nullptr, &pipeline.video_vs)));
    RETURN_IF_ERROR(check("CreatePixelShader (video)",
                          device.CreatePixelShader(video_ps->data(), video_ps->size(), nullptr, &pipeline.video_ps)));
    return create_input_layout(device, *ui_vs, pipeline);
}

Result<> create_states(ID3D11Device& device, PaintPipeline& pipeline) {
    // Triangles of either winding are drawn. With the scissor test on, nothing shows until the
    // drawing code sets a scissor rectangle, since the default one is empty.
    constexpr D3D11_RASTERIZER_DESC SCISSORED{
        .FillMode = D3D11_FILL_SOLID,
        .CullMode = D3D11_CULL_NONE,
        .DepthClipEnable = TRUE,
        .ScissorEnable = TRUE,
    };
    // Colours must arrive already multiplied by alpha: the result is source + target * (1 -
    // alpha). A source of 0.5 with alpha 0.5 over 0.4 gives 0.5 + 0.4 * 0.5 = 0.7.
    constexpr D3D11_BLEND_DESC PREMULTIPLIED{.RenderTarget = {{
                                                 .BlendEnable = TRUE,
                                                 .SrcBlend = D3D11_BLEND_ONE,
                                                 .DestBlend = D3D11_BLEND_INV_SRC_ALPHA,
                                                 .BlendOp = D3D11_BLEND_OP_ADD,
                                                 .SrcBlendAlpha = D3D11_BLEND_ONE,
                                                 .DestBlendAlpha = D3D11_BLEND_INV_SRC_ALPHA,
                                                 .BlendOpAlpha = D3D11_BLEND_OP_ADD,
                                                 .RenderTargetWriteMask = D3D11_COLOR_WRITE_ENABLE_ALL,
                                             }}};
    // Clamping keeps linear filtering at a texture's border from mixing in the opposite edge. A
    // MaxLOD left at zero would hold sampling to the largest mip level.
    constexpr D3D11_SAMPLER_DESC LINEAR{
        .Filter = D3D11_FILTER_MIN_MAG_MIP_LINEAR,
        .AddressU = D3D11_TEXTURE_ADDRESS_CLAMP,
        .AddressV = D3D11_TEXTURE_ADDRESS_CLAMP,
        .AddressW = D3D11_TEXTURE_ADDRESS_CLAMP,
        .ComparisonFunc = D3D11_COMPARISON_NEVER,
        .MaxLOD = D3D11_FLOAT32_MAX,
    };
    RETURN_IF_ERROR(check("CreateRasterizerState", device.CreateRasterizerState(&SCISSORED, &pipeline.rasterizer)));
    RETURN_IF_ERROR(check("CreateBlendState", device.CreateBlendState(&PREMULTIPLIED, &pipeline.blend)));
    return check("CreateSamplerState", device.CreateSamplerState(&LINEAR, &pipeline.sampler));
}

} // namespace

Result<PaintPipeline> create_paint_pipeline(const MediaDevice& media_device) {
    ID3D11Device& device = *media_device.device.Get();
    // Set first, because create_shaders reads the feature level through it. The pipeline keeps
    // this pointer, so the MediaDevice must outlive it.
    PaintPipeline pipeline{.device = &media_device};
    RETURN_IF_ERROR(create_shaders(device, pipeline));
    // Direct3D wants constant buffer sizes in multiples of 16 bytes, hence the `unused` floats:
    // here alpha and the three after it take 4 + 12 = 16.
    RETURN_IF_ERROR(create_dynamic_buffer(device, "CreateBuffer (video constants)", D3D11_BIND_CONSTANT_BUFFER,
                                          sizeof(VideoConstants), pipeline.video_constants));
    RETURN_IF_ERROR(create_dynamic_buffer(device, "CreateBuffer (ui constants)", D3D11_BIND_CONSTANT_BUFFER,
                                          sizeof(UiConstants), pipeline.ui_constants));
    RETURN_IF_ERROR(create_states(device, pipeline));
    return pipeline;
}

Result<> create_dynamic_buffer(ID3D11Device& device, std::string_view call, UINT bind_flag, std::size_t byte_width,
                               ComPtr<ID3D11Buffer>& buffer) {
    const D3D11_BUFFER_DESC description{
        .ByteWidth = static_cast<UINT>(byte_width),
        .Usage = D3D11_USAGE_DYNAMIC,
        .BindFlags = bind_flag,
        .CPUAccessFlags = D3D11_CPU_ACCESS_WRITE,
    };
    // Created apart, so that a failure leaves the caller's old buffer in place.
    ComPtr<ID3D11Buffer> created;
    RETURN_IF_ERROR(check(call, device.CreateBuffer(&description, nullptr, &created)));
    buffer = std::move(created);
    return {};
}

} // namespace stillreel
