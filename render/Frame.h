// One complete frame: camera, lights, floor, the live figure and its trail.
#pragma once

void Display();
