// Colours are premultiplied and stay gamma-encoded from end to end.

cbuffer Cb : register(b0) {
    float4 c; // xy: the target's size in points
};

cbuffer VideoCb : register(b1) {
    float4 vrect;  // left, top, right, bottom in normalized device coordinates
    float4 vuv;    // the part of the picture that is shown
    float4 valpha; // x: its opacity
};

Texture2D image : register(t0);
SamplerState image_sampler : register(s0);

struct Fragment {
    float4 position : SV_POSITION;
    float2 uv : TEXCOORD0;
    float4 color : COLOR0;
};

Fragment ui_vs(float2 position : POSITION, float2 uv : TEXCOORD0, float4 color : COLOR0) {
    Fragment result;
    result.position = float4(2.0 * position.x / c.x - 1.0, 1.0 - 2.0 * position.y / c.y, 0.0, 1.0);
    result.uv = uv;
    result.color = color;
    return result;
}

float4 ui_ps(Fragment input) : SV_TARGET {
    return image.Sample(image_sampler, input.uv) * input.color;
}

// A strip of four vertices, from the top left to the bottom right, without a vertex buffer.
Fragment video_vs(uint id : SV_VertexID) {
    float2 corner = float2(id & 1, id >> 1);
    Fragment result;
    result.position = float4(lerp(vrect.xy, vrect.zw, corner), 0.0, 1.0);
    result.uv = lerp(vuv.xy, vuv.zw, corner);
    result.color = float4(1.0, 1.0, 1.0, 1.0);
    return result;
}

float4 video_ps(Fragment input) : SV_TARGET {
    return float4(image.Sample(image_sampler, input.uv).rgb * valpha.x, valpha.x);
}
