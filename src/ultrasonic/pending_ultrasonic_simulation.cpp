// Placeholder until the ultrasonic simulation is built.
#include "ultrasonic/ultrasonic_simulation.h"

void UltrasonicSimulation() {}
