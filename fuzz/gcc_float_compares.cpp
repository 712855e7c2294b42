// g++'s comparison tracing also reports float and double comparisons, through two hooks that
// libFuzzer 14 does not define. They are defined here as nothing: the model target's feedback
// comes from its integer comparisons (the row counts, indices and dirty flags it steers).
extern "C" {
void __sanitizer_cov_trace_cmpf(float, float) {}
void __sanitizer_cov_trace_cmpd(double, double) {}
}
