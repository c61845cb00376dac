/*
 * Formats a ground position for the log from x and z, leaving out the height.
 */
#include "app/runner_frame.h"

#include <cstdio>

namespace Game {

std::string GroundPlace(const Engine::Vector3& at) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(at.x),
                  static_cast<double>(at.z));
    return text;
}

}  // namespace Game
