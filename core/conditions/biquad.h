#pragma once

namespace tikora {

// A second-order filter section (direct form I), designed as a Butterworth
// low-pass or high-pass by the bilinear transform.
class Biquad {
 public:
  static Biquad lowPass(double cornerHz, double rate);
  static Biquad highPass(double cornerHz, double rate);

  // The samples a section remembers.
  struct State {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  };
  // The next output for input x, the state moving on.
  double process(State& s, double x) const {
    // The last output last, so that each output waits on one product and
    // one difference.
    const double y = b0_ * x + b1_ * s.x1 + b2_ * s.x2 - a2_ * s.y2 - a1_ * s.y1;
    s.x2 = s.x1;
    s.x1 = x;
    s.y2 = s.y1;
    s.y1 = y;
    return y;
  }
  // The power gain (the gain's squared size) at omega radians per sample,
  // from cos(omega).
  double powerGain(double cosOmega) const;

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2);

  double b0_, b1_, b2_, a1_, a2_;
};

}  // namespace tikora
