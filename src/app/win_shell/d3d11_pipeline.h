#pragma once

#include "app/media/media_device.h"
#include "app/win_shell/video_quad.h"

#include <map>

namespace stillreel {

/// The constant buffers of assets/shaders.hlsl.
struct UiConstants {
    gui::Vec2 target_size;
    float unused[2];
};

struct VideoConstants {
    gui::Rect rect;
    gui::Rect uv;
    float alpha;
    float unused[3];
};

struct SampledTexture {
    ComPtr<ID3D11Texture2D> texture;
    ComPtr<ID3D11ShaderResourceView> view;
};

struct SlotTexture : SampledTexture {
    VideoSize size;
    /// The frame that the texture holds.
    std::optional<EngineFrame> copied;
};

struct GeometryBuffer {
    ComPtr<ID3D11Buffer> buffer;
    /// In elements.
    std::size_t capacity = 0;
};

/// What every window is painted with. Main thread only.
struct PaintPipeline {
    const MediaDevice* device = nullptr;
    ComPtr<ID3D11VertexShader> ui_vs;
    ComPtr<ID3D11PixelShader> ui_ps;
    ComPtr<ID3D11VertexShader> video_vs;
    ComPtr<ID3D11PixelShader> video_ps;
    ComPtr<ID3D11InputLayout> input_layout;
    ComPtr<ID3D11Buffer> ui_constants;
    ComPtr<ID3D11Buffer> video_constants;
    ComPtr<ID3D11RasterizerState> rasterizer;
    ComPtr<ID3D11BlendState> blend;
    ComPtr<ID3D11SamplerState> sampler;

    std::map<gui::TextureId, SampledTexture> ui_textures;
    std::map<VideoSlot, SlotTexture> slot_textures;
    GeometryBuffer vertices;
    GeometryBuffer indices;
    /// Set from a failed frame copy to the next good one, so that only the first is logged.
    bool copy_failing = false;
};

Result<PaintPipeline> create_paint_pipeline(const MediaDevice& device);

/// A buffer that the processor rewrites whole. `call` names it in the error.
Result<> create_dynamic_buffer(ID3D11Device& device, std::string_view call, UINT bind_flag, std::size_t byte_width,
                               ComPtr<ID3D11Buffer>& buffer);

} // namespace stillreel
