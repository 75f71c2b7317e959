// The two looks the painter draws in: the host's classic controls (3-D edges, the
// default) and its themed ones as most of its users see them today (flat one-pixel
// frames, single-line group frames, flat buttons and glyphs). One look holds for
// the whole program, as the host's theme does; a painter takes it when made.
#pragma once

enum TLook { lkClassic, lkThemed };

TLook CurrentLook();
void SetCurrentLook(TLook Look);
