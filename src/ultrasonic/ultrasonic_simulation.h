#pragma once
// Option 12: a sketch of an angle-beam ultrasonic inspection of a butt joint.
void UltrasonicSimulation();
