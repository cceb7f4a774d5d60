#pragma once
// The lines of Vendrel's after-win scene, WATATAG: the epilogue says them,
// and Vendrel's scene table lists them with his pre-fight lines.
#include "frontend/scenes/SceneKit.h"

namespace iv {

inline constexpr LineSlot EpilogueSlots[] = {
    {1, 1, 7},   {2, 1, 9},   {3, 1, 8},   {4, 0, 9},   {5, 0, 13}, {6, 3, 11}, {7, 0, 12}, {8, 1, 9},  {9, 0, 11},
    {10, 1, 13}, {11, 1, 10}, {12, 0, 8},  {13, 0, 9},  {14, 1, 11}, {15, 0, 3}, {16, 0, 7}, {17, 2, 6}, {18, 0, 6},
    {19, 0, 12}, {20, 0, 3},  {21, 2, 12}, {22, 0, 13}, {23, 0, 8},  {24, 0, 9}, {25, 0, 9},
};
inline constexpr SceneLines EpilogueLines{"vdl-win", EpilogueSlots};

}  // namespace iv
