#pragma once


namespace tikora {

// A second-order filter section (direct form I), designed as a Butterworth
// low-pass or high-pass by the bilinear transform.
class Biquad {
 public:
  static Biquad lowPass(double cornerHz, double rate);
  static Biquad highPass(double cornerHz, double rate);

  double process(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }
  // The power gain (the gain's squared size) at omega radians per sample,
  // from cos(omega).
  double powerGain(double cosOmega) const;

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2);

  double b0_, b1_, b2_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace tikora
