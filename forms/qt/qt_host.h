#pragma once
// placeholder; replaced by the renderer
