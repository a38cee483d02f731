// Puts the camera in place for a frame.
#pragma once

// Multiplies the look from the eye on its circle toward the look-at point into the model-view
// matrix, Z up.
void PlaceCamera();
