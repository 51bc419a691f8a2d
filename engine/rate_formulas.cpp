#include "rate_formulas.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <optional>

#include "big_numbers.h"
#include "checked_arithmetic.h"

namespace tarvello {

namespace {

using X = Extended;
using big_numbers::Natural;
using big_numbers::Wide;

// ---------------------------------------------------------------------------------
// The equations in x = ln(1 + i).
//
// With G(x) = ((1 + i)^N - 1) / i = sum of e^(j x) for j = 0 .. N-1, the identity
//   G(x) = N e^((N-1) x / 2) sinh(N x / 2) / (N sinh(x / 2))
// gives ln G(x) = ln N + (N-1) x / 2 + S(N x / 2) - S(x / 2) with S(y) = ln(sinh(y) / y),
// an even function that is about y^2 / 6 near 0. Writing S(y) = |y| + R(|y|) takes the
// linear growth of S out, so that no two large terms cancel:
//
//   present value (payments that repay a principal), F(x) = e^(-N x) G(x):
//     ln(F / N) = -x + R(N x / 2) - R(x / 2)                     for x >= 0,
//                 N |x| + R(N |x| / 2) - R(|x| / 2)                for x < 0;
//   final value less the first deposit, G(x) - 1 = e^x G_(N-1)(x):
//     ln((G - 1) / (N - 1)) = (N-1) x + R((N-1) x / 2) - R(x / 2)   for x >= 0,
//                              x + R((N-1) |x| / 2) - R(|x| / 2)      for x < 0.
//
// Both are K(x) = (slope) x + R(M |x| / 2) - R(|x| / 2), convex in x (ln G is), with a
// slope between two constants, 0 at x = 0, and equal to a target computed once from
// the amounts: ln(principal / (payment N)), or ln((final value - deposit) /
// (deposit (N - 1))). Near x = 0 the linear term carries the root at full relative
// precision; far from 0 the function is close to a straight line. So Newton's method
// converges in a few steps everywhere.
// ---------------------------------------------------------------------------------

struct ValueAndSlope {
    X value;
    X slope;
};

// 1 / (2k + 1)! for k = 1 .. 12: the series of sinh(y) / y - 1.
constexpr int kSeriesTerms = 12;
constexpr std::array<X, kSeriesTerms> InverseOddFactorials()
{
    std::array<X, kSeriesTerms> c{};
    X factorial = 1;
    for (int k = 1; k <= kSeriesTerms; ++k) {
        factorial *= static_cast<X>((2 * k) * (2 * k + 1));
        c[static_cast<std::size_t>(k - 1)] = 1 / factorial;
    }
    return c;
}
constexpr std::array<X, kSeriesTerms> kInverseOddFactorials = InverseOddFactorials();

// R(y) = ln(sinh(y) / y) - y for y >= 0, and R'(y). R(0) = 0, R'(0) = -1, and
// R(y) = ln((1 - e^(-2y)) / (2y)) tends to -ln(2y).
ValueAndSlope Remainder(X y)
{
    if (y < 1) {
        // sinh(y) / y = 1 + w, w = sum c_k y^(2k) (the next term is below 2^-80 here).
        const X y2 = y * y;
        X p = 0;
        X q = 0;
        for (int k = kSeriesTerms; k >= 1; --k) {
            const X c = kInverseOddFactorials[static_cast<std::size_t>(k - 1)];
            p = c + y2 * p;
            q = k * c + y2 * q;
        }
        const X w = y2 * p;
        const X dw = 2 * y * q;
        return {std::log1p(w) - y, dw / (1 + w) - 1};
    }
    // Beyond y = 23, e^(-2y) is below 2^-66 and drops out next to 1.
    if (y > 23)
        return {-std::log(2 * y), -1 / y};
    const X e = std::exp(-2 * y);
    return {std::log1p(-e) - std::log(2 * y), 2 * e / (1 - e) - 1 / y};
}

struct Shape {
    X slopeAbove;  // of the linear term for x >= 0
    X slopeBelow;  // for x < 0
    X M;           // R(M |x| / 2) - R(|x| / 2)
};

ValueAndSlope Evaluate(const Shape& shape, X x)
{
    const bool above = x >= 0;
    const X u = above ? x : -x;
    const X slope = above ? shape.slopeAbove : shape.slopeBelow;
    const ValueAndSlope outer = Remainder(shape.M * u / 2);
    const ValueAndSlope inner = Remainder(u / 2);
    const X curvature = (shape.M * outer.slope - inner.slope) / 2;
    return {slope * x + (outer.value - inner.value), above ? slope + curvature : slope - curvature};
}

// Enough for Newton's steps from any start the callers give, and for bisection to
// narrow any bracket they give to adjacent extended numbers.
constexpr int kMaxSteps = 200;

// The root of K(x) = target in [lo, hi], by Newton's steps from `start`. A step that
// would leave the bracket is replaced by bisection, and every evaluation narrows the
// bracket. K is monotone and convex: from the side where K lies above its tangents'
// targets the steps approach the root monotonically; from the other side the first
// step lands just past the root, and the rest approach it from there.
X SolveConvex(const Shape& shape, X target, X lo, X hi, X start)
{
    const bool increasing = shape.slopeAbove > 0;
    // The bounds are computed in rounded arithmetic: widened a little, they hold.
    const X widen = 0x1p-56L;
    const bool fromBelow = start <= lo;
    lo -= std::fabs(lo) * widen;
    hi += std::fabs(hi) * widen;
    X x = start;
    if (x < lo || fromBelow)
        x = lo;
    else if (x > hi)
        x = hi;
    for (int evaluations = 0; evaluations < kMaxSteps; ++evaluations) {
        const ValueAndSlope k = Evaluate(shape, x);
        const X f = k.value - target;
        if (f == 0)
            return x;
        if ((f > 0) == increasing)
            hi = x;
        else
            lo = x;
        X next = x - f / k.slope;
        const bool inside = next > lo && next < hi;
        // Newton's error squares at every step: after a step below 2^-40 of x, the error
        // left is below the extended format's resolution. (A step that small may leave
        // the bracket only through rounding noise in K; x is then as good.)
        if (std::fabs(next - x) <= std::fabs(x) * 0x1p-40L)
            return inside ? next : x;
        if (!inside)
            next = lo + (hi - lo) / 2;
        if (hi - lo <= std::fabs(x) * 0x1p-62L)
            return next;
        x = next;
    }
    return x;
}

// The periodic root i and the target K was solved for, which bounds the root's error.
struct Root {
    X i;
    X target;
};

// payment * (1 - (1 + i)^-N) / i = principal.
Root PresentValue(double principal, double payment, std::int32_t N)
{
    if (N == 1)  // payment / (1 + i) = principal
        return {(static_cast<X>(payment) - principal) / principal, 0};
    const X count = N;
    const X target = std::log(principal / (payment * count));
    if (target == 0)
        return {0, 0};
    const Shape shape{-1, -count, count};
    // The tangent at 0 has slope -(N + 1) / 2 and bounds the root from below; the slope
    // lies between -N and -1.
    const X tangentRoot = -2 * target / (count + 1);
    if (target > 0)
        return {std::expm1(SolveConvex(shape, target, tangentRoot, -target / count, tangentRoot)),
                target};
    // A positive rate is below the rate of a perpetuity, payment / principal; when
    // N (1 + i) is far from 1 it is close to it, and K is nearly straight between them.
    const X perpetuity = std::log1p(static_cast<X>(payment) / principal);
    const X hi = perpetuity < -target ? perpetuity : -target;
    const X start = count * hi >= 2 ? hi : tangentRoot;
    return {std::expm1(SolveConvex(shape, target, tangentRoot, hi, start)), target};
}

// deposit * ((1 + i)^N - 1) / i = finalValue, for N >= 2 and finalValue > deposit.
Root FinalValue(double deposit, double finalValue, std::int32_t N)
{
    if (N == 2)  // deposit * (2 + i) = finalValue
        return {(static_cast<X>(finalValue) - 2 * static_cast<X>(deposit)) / deposit, 0};
    const X others = static_cast<X>(N) - 1;
    const X target = std::log((static_cast<X>(finalValue) - deposit) / (deposit * others));
    if (target == 0)
        return {0, 0};
    const Shape shape{others, 1, others};
    // The tangent at 0 has slope N / 2 and bounds the root from above; the slope lies
    // between 1 and N - 1.
    const X tangentRoot = 2 * target / N;
    if (target > 0)
        return {std::expm1(SolveConvex(shape, target, target / others, tangentRoot, tangentRoot)),
                target};
    // A negative rate is above the rate at which endless deposits would reach the final
    // value, 1 + i = 1 - deposit / final value; when N |ln(1 + i)| is large it is close
    // to it, and K is nearly straight between them.
    const X endless = std::log1p(-static_cast<X>(deposit) / finalValue);
    const X lo = endless > target ? endless : target;
    const X start = -static_cast<X>(N) * lo >= 2 ? lo : tangentRoot;
    return {std::expm1(SolveConvex(shape, target, lo, tangentRoot, start)), target};
}

// ---------------------------------------------------------------------------------
// Rounding the root to six decimals of a percent.
//
// The rate in millionths of a percent is t = i * 10^8 * n. When t lies so close to a
// halfway point m + 1/2 that the extended root cannot tell the side, the side is
// decided from the amounts: the halfway rate is the rational i_b = P / Q with
// P = 2m + 1 and Q = 2 * 10^8 * n, and one of the monotone fractions is compared at
// i_b with the amounts. With S = Q + P:
//   present value: payment * Q * Sigma  against  principal * S^N,
//   final value:   deposit * Sigma      against  final value * Q^(N-1),
// where Sigma = (S^N - Q^N) / P = sum of S^j Q^(N-1-j), a sum of positive integers.
//
// A root can lie exactly on a halfway point only when N <= 6: in lowest terms Q keeps
// the factor 2^9 (P is odd), Sigma is odd and at least Q^(N-1), and Sigma must divide
// into the 53-bit significand of a double. Up to N = 6 the comparison is made in
// integers, exactly. For larger N, where the powers would be far too long, it is made
// in 256-bit floating point with a bound on its error; as the root is never exactly
// halfway, the comparison settles the side unless the two sides differ by less than
// 2^-200 of their size, and only then does the extended root decide.
// ---------------------------------------------------------------------------------

constexpr std::int32_t kMaxExactTerm = 6;

// The largest number CompareRootWith builds, in bits: an amount's significand (53) times
// Q = 2 * 10^8 * n (below 2^59 for any 32-bit n) times S^N or Q * Sigma (N <= 6 factors
// below 2^60, Sigma a sum of N terms), shifted by the widest difference of two doubles'
// exponents as Split gives them (971 - (-1126)).
constexpr std::size_t kLargestExactBits = 53 + 59 + kMaxExactTerm * 60 + 3 + 2097;
static_assert(kLargestExactBits <= Natural::kBits, "Natural must hold every exact comparison");

// A positive double as significand * 2^exponent with a whole significand.
struct Dyadic {
    std::uint64_t significand;
    int exponent;
};

Dyadic Split(double v)
{
    int exponent = 0;
    const double fraction = std::frexp(v, &exponent);
    return {static_cast<std::uint64_t>(std::ldexp(fraction, 53)), exponent - 53};
}

// Compares x * 2^ex with y * 2^ey.
int CompareScaled(Natural x, int ex, Natural y, int ey)
{
    if (ex > ey)
        x.ShiftLeft(static_cast<unsigned>(ex - ey));
    else
        y.ShiftLeft(static_cast<unsigned>(ey - ex));
    return Compare(x, y);
}

enum class Equation { PresentValue, FinalValue };

// The sign of (exact root - i_b) for i_b = P / Q, Q > 0: the amounts are first and
// second as the equation names them (principal, payment / deposit, final value).
int CompareRootWith(Equation equation, double first, double second, std::int32_t N,
                    std::int64_t P, std::int64_t Q)
{
    const std::int64_t S = Q + P;
    if (S <= 0)  // i_b <= -1 lies below every root
        return 1;
    const auto s = static_cast<std::uint64_t>(S);
    const auto q = static_cast<std::uint64_t>(Q);
    Natural sigma(1);
    Natural qPower(1);
    for (std::int32_t k = 1; k < N; ++k) {
        qPower.Multiply(q);
        sigma.Multiply(s);
        sigma.Add(qPower);
    }
    const Dyadic a = Split(first);
    const Dyadic b = Split(second);
    if (equation == Equation::PresentValue) {
        // The present value falls as i grows: i_b is below the root when the payments
        // are worth more than the principal at i_b.
        Natural worth = sigma;
        worth.Multiply(b.significand);
        worth.Multiply(q);
        Natural owed(a.significand);
        for (std::int32_t k = 0; k < N; ++k)
            owed.Multiply(s);
        return CompareScaled(worth, b.exponent, owed, a.exponent);
    }
    // The final value grows with i: i_b is below the root when the deposits reach less
    // than the final value at i_b.
    Natural reached = sigma;
    reached.Multiply(a.significand);
    Natural wanted = qPower;
    wanted.Multiply(b.significand);
    return CompareScaled(wanted, b.exponent, reached, a.exponent);
}

Wide WideOf(double v)
{
    const Dyadic d = Split(v);
    return Wide::FromInteger(d.significand, d.exponent);
}

// The sign of (root - i_b) as CompareRootWith gives it, in 256-bit arithmetic: 0 when
// the difference is within the arithmetic's error. Q and Q^N are the same for every
// halfway point of one request and are worked out once.
class WideComparison {
public:
    WideComparison(Equation equation, double first, double second, std::int32_t N, std::int64_t Q)
        : equation_(equation), N_(static_cast<std::uint32_t>(N)),
          q_(Wide::FromInteger(static_cast<std::uint64_t>(Q))), qPower_(q_.Power(N_)),
          a_(WideOf(first)), b_(WideOf(second)), Q_(Q)
    {
    }

    int Side(std::int64_t P) const
    {
        const std::int64_t S = Q_ + P;
        if (S <= 0)
            return 1;
        // Relative errors: S^N and Q^N within 2N * 2^-255 (each multiplication adds
        // 2^-255 and a squaring doubles what is there), below 2^-222; every later
        // product adds 2^-255. The difference is judged against the sum of the
        // magnitudes that entered it.
        const Wide sPower = Wide::FromInteger(static_cast<std::uint64_t>(S)).Power(N_);
        int growth = 0;
        const Wide change = Difference(sPower, qPower_, growth);  // |S^N - Q^N|
        const Wide spread = sPower + qPower_;
        const Wide p = Wide::FromInteger(static_cast<std::uint64_t>(P < 0 ? -P : P));
        Wide left, right, scale;
        if (equation_ == Equation::PresentValue) {
            // payment * Q * |S^N - Q^N| against principal * |P| * S^N.
            left = b_ * q_ * change;
            right = a_ * p * sPower;
            scale = b_ * q_ * spread + right;
        } else {
            // final value * |P| * Q^N against deposit * Q * |S^N - Q^N|.
            left = b_ * p * qPower_;
            right = a_ * q_ * change;
            scale = a_ * q_ * spread + left;
        }
        int side = 0;
        const Wide gap = Difference(left, right, side);
        return ScaledBelow(scale, -200, gap) ? side : 0;
    }

private:
    Equation equation_;
    std::uint32_t N_;
    Wide q_;
    Wide qPower_;
    Wide a_;
    Wide b_;
    std::int64_t Q_;
};

double RateFromRoot(Equation equation, double first, double second, std::int32_t N,
                    std::int32_t n, const Root& root)
{
    // The search may have raised overflow or underflow flags on its way (exponentials
    // of far-off trial points); they say nothing about the answer.
    fp::ClearFlags();
    const X scale = static_cast<X>(n) * 100000000;  // exact: below 2^58
    const X t = root.i * scale;                      // millionths of a percent
    // From 2^33 percent (about 8.6e9 %) on, doubles lie more than a millionth apart and
    // cannot hold six decimals: the answer is the double nearest the root's rate.
    constexpr X kSixDecimalsLimit = 8589934592e6L;  // 2^33 * 10^6
    if (!(std::fabs(t) < kSixDecimalsLimit))
        return fp::ToDouble(fp::Mul(fp::Mul(100, n), root.i));

    // A bound on the error of t. The root x = ln(1 + i) is off by a few units in the
    // last place of the largest term of K, at most |target| + 64, over K's slope (at
    // least 1): 2^-62 (|target| + 64) here, twice that. Through exp and the scaling
    // this moves t by (1 + i) * scale times as much, and t's own roundings add a few
    // units of 2^-64 of t.
    const X tolerance = scale * (1 + std::fabs(root.i)) * (std::fabs(root.target) + 64) * 0x1p-62L +
                        std::fabs(t) * 0x1p-60L + 1e-6L;
    // The rounded rate K is the integer nearest the exact t. Candidates run from the
    // integer nearest t - tolerance to the one nearest t + tolerance; the halfway points
    // between them are compared with the exact root, nearest to t first, so that one
    // or two comparisons settle it unless the root is far off.
    auto nearest = [](X v) { return static_cast<std::int64_t>(std::floor(v + 0.5L)); };
    std::int64_t low = nearest(t - tolerance);
    std::int64_t high = nearest(t + tolerance);
    const std::int64_t Q = static_cast<std::int64_t>(2) * 100000000 * n;
    std::optional<WideComparison> wide;
    // The side of the root from the halfway point k + 1/2: +1 above, -1 below, 0 on it.
    auto side = [&](std::int64_t k) {
        const std::int64_t P = 2 * k + 1;
        if (N <= kMaxExactTerm)
            return CompareRootWith(equation, first, second, N, P, Q);
        if (!wide)
            wide.emplace(equation, first, second, N, Q);
        const int s = wide->Side(P);
        // Beyond the wide arithmetic's reach t decides (the root is never exactly on it).
        return s != 0 ? s : (t > static_cast<X>(k) + 0.5L ? 1 : -1);
    };
    const std::int64_t guess = nearest(t);
    bool halfway = false;
    auto narrow = [&](std::int64_t k) {
        if (halfway || k < low || k >= high)
            return;
        const int s = side(k);
        if (s > 0)
            low = k + 1;
        else if (s < 0)
            high = k;
        else {  // exactly halfway: away from zero
            low = high = k >= 0 ? k + 1 : k;
            halfway = true;
        }
    };
    narrow(guess - 1);  // the halfway point below the guess
    narrow(guess);      // and the one above it
    while (low < high && !halfway)
        narrow(low + (high - low) / 2);
    const std::int64_t K = low;
    // K is below 2^53 and converts exactly; the quotient is the double nearest K / 10^6.
    return static_cast<double>(K) / 1e6;
}

// The library's exponentials and logarithms report range errors through errno too;
// the caller's errno is left as it was.
class ErrnoKeeper {
public:
    ErrnoKeeper() : saved_(errno) {}
    ~ErrnoKeeper() { errno = saved_; }
    ErrnoKeeper(const ErrnoKeeper&) = delete;
    ErrnoKeeper& operator=(const ErrnoKeeper&) = delete;

private:
    int saved_;
};

bool AllPositive(double a, double b, std::int32_t N, std::int32_t n)
{
    return a > 0 && b > 0 && N > 0 && n > 0;
}

RateAnswer PresentValueRate(double principal, double payment, std::int32_t N, std::int32_t n)
{
    FloatingPointScope scope;
    ErrnoKeeper errnoKeeper;
    const Root root = PresentValue(principal, payment, N);
    return {RateFromRoot(Equation::PresentValue, principal, payment, N, n, root), nullptr};
}

} // namespace

RateAnswer LoanRate(double principal, double payment, std::int32_t N, std::int32_t n)
{
    if (!AllPositive(principal, payment, N, n))
        return {0, kLoanRateRefusal};
    return PresentValueRate(principal, payment, N, n);
}

RateAnswer WithdrawRate(double principal, double withdrawal, std::int32_t N, std::int32_t n)
{
    if (!AllPositive(principal, withdrawal, N, n))
        return {0, kWithdrawRateRefusal};
    return PresentValueRate(principal, withdrawal, N, n);
}

RateAnswer DepositRate(double deposit, double finalValue, std::int32_t N, std::int32_t n)
{
    if (!AllPositive(deposit, finalValue, N, n))
        return {0, kDepositRateRefusal};
    // One deposit is worth itself at any rate; N deposits are worth more than the first
    // at any rate above -100 %.
    if (N == 1 || !(finalValue > deposit))
        return {0, kDepositRateUnreachable};
    FloatingPointScope scope;
    ErrnoKeeper errnoKeeper;
    const Root root = FinalValue(deposit, finalValue, N);
    return {RateFromRoot(Equation::FinalValue, deposit, finalValue, N, n, root), nullptr};
}

Extended PresentValueRoot(double principal, double payment, std::int32_t N)
{
    FloatingPointScope scope;
    ErrnoKeeper errnoKeeper;
    const X i = PresentValue(principal, payment, N).i;
    fp::ClearFlags();
    return i;
}

Extended FinalValueRoot(double deposit, double finalValue, std::int32_t N)
{
    FloatingPointScope scope;
    ErrnoKeeper errnoKeeper;
    const X i = FinalValue(deposit, finalValue, N).i;
    fp::ClearFlags();
    return i;
}

} // namespace tarvello
