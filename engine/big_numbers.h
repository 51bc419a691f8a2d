#pragma once
// Exact and wide arithmetic for deciding which side of a halfway rate the exact root of
// a rate equation lies on (rate_formulas.cpp): natural numbers of a few thousand bits,
// and positive numbers with 256 significant bits and an unbounded exponent.

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace tarvello::big_numbers {

// A natural number of up to kBits bits, in 64-bit limbs, least significant first. An
// operation whose result would not fit throws std::overflow_error (callers size their
// numbers so that this never happens; the check keeps a mistake from going unnoticed).
class Natural {
public:
    static constexpr std::size_t kLimbs = 48;
    static constexpr std::size_t kBits = 64 * kLimbs;

    explicit Natural(std::uint64_t value) : limbs_{value}, size_(1) {}

    void Multiply(std::uint64_t factor)
    {
        unsigned __int128 carry = 0;
        for (std::size_t k = 0; k < size_; ++k) {
            const unsigned __int128 product =
                static_cast<unsigned __int128>(limbs_[k]) * factor + carry;
            limbs_[k] = static_cast<std::uint64_t>(product);
            carry = product >> 64;
        }
        if (carry != 0)
            Append(static_cast<std::uint64_t>(carry));
        while (size_ > 1 && limbs_[size_ - 1] == 0)
            --size_;
    }

    void Add(const Natural& other)
    {
        const std::size_t size = size_ > other.size_ ? size_ : other.size_;
        unsigned __int128 carry = 0;
        for (std::size_t k = 0; k < size; ++k) {
            const unsigned __int128 sum = static_cast<unsigned __int128>(limbs_[k]) +
                                          (k < other.size_ ? other.limbs_[k] : 0) + carry;
            limbs_[k] = static_cast<std::uint64_t>(sum);
            carry = sum >> 64;
        }
        size_ = size;
        if (carry != 0)
            Append(static_cast<std::uint64_t>(carry));
    }

    void ShiftLeft(unsigned bits)
    {
        if (IsZero())
            return;
        const std::size_t words = bits / 64;
        const unsigned rest = bits % 64;
        const std::size_t top = size_ - 1;
        const bool carriesOver = rest != 0 && (limbs_[top] >> (64 - rest)) != 0;
        if (top + words + (carriesOver ? 1 : 0) >= kLimbs)
            throw std::overflow_error("Natural: more than 3072 bits");
        std::array<std::uint64_t, kLimbs> shifted{};
        for (std::size_t k = 0; k < size_; ++k) {
            shifted[k + words] |= limbs_[k] << rest;
            if (rest != 0 && k + words + 1 < kLimbs)
                shifted[k + words + 1] |= limbs_[k] >> (64 - rest);
        }
        limbs_ = shifted;
        size_ = top + words + 1 + (carriesOver ? 1 : 0);
    }

    bool IsZero() const { return size_ == 1 && limbs_[0] == 0; }

    // The number of bits up to the highest one (0 for zero).
    std::size_t BitLength() const
    {
        const std::uint64_t top = limbs_[size_ - 1];
        if (top == 0)
            return 0;
        return 64 * size_ - static_cast<std::size_t>(__builtin_clzll(top));
    }

    friend int Compare(const Natural& a, const Natural& b)
    {
        if (a.size_ != b.size_)
            return a.size_ < b.size_ ? -1 : 1;
        for (std::size_t k = a.size_; k-- > 0;) {
            if (a.limbs_[k] != b.limbs_[k])
                return a.limbs_[k] < b.limbs_[k] ? -1 : 1;
        }
        return 0;
    }

private:
    void Append(std::uint64_t limb)
    {
        if (size_ == kLimbs)
            throw std::overflow_error("Natural: more than 3072 bits");
        limbs_[size_++] = limb;
    }

    // limbs_[size_ - 1] is not zero unless the number is zero (size_ 1).
    std::array<std::uint64_t, kLimbs> limbs_;
    std::size_t size_;
};

static_assert(Natural::kBits == 3072, "the overflow message names the size");

// A positive number of 256 significant bits, mantissa * 2^exponent with the mantissa's
// top bit set (or zero). Results are truncated to 256 bits: a product is below the exact
// one by less than 2^-255 of it, a sum or difference by less than 2^-255 of the larger
// operand.
class Wide {
public:
    static Wide FromInteger(std::uint64_t v, std::int64_t exponent = 0)
    {
        Wide w;
        if (v == 0)
            return w;
        const int shift = __builtin_clzll(v);
        w.limbs_[3] = v << shift;
        w.exponent_ = exponent - 192 - shift;
        return w;
    }

    bool IsZero() const { return limbs_[3] == 0; }

    friend Wide operator*(const Wide& a, const Wide& b)
    {
        if (a.IsZero() || b.IsZero())
            return {};
        std::array<std::uint64_t, 8> product{};
        for (std::size_t i = 0; i < 4; ++i) {
            unsigned __int128 carry = 0;
            for (std::size_t j = 0; j < 4; ++j) {
                const unsigned __int128 sum =
                    static_cast<unsigned __int128>(a.limbs_[i]) * b.limbs_[j] + product[i + j] + carry;
                product[i + j] = static_cast<std::uint64_t>(sum);
                carry = sum >> 64;
            }
            product[i + 4] = static_cast<std::uint64_t>(carry);
        }
        // The product has 511 or 512 bits; keep the top 256.
        Wide w;
        const int shift = product[7] >> 63 ? 0 : 1;
        for (std::size_t k = 0; k < 4; ++k) {
            w.limbs_[k] = product[k + 4] << shift;
            if (shift != 0)
                w.limbs_[k] |= product[k + 3] >> 63;
        }
        w.exponent_ = a.exponent_ + b.exponent_ + 256 - shift;
        return w;
    }

    // a + b, and |a - b| with its sign (+1 when a > b).
    friend Wide operator+(const Wide& a, const Wide& b) { return Combine(a, b, false, nullptr); }
    friend Wide Difference(const Wide& a, const Wide& b, int& sign)
    {
        return Combine(a, b, true, &sign);
    }

    // a * 2^shift < b.
    friend bool ScaledBelow(const Wide& a, std::int64_t shift, const Wide& b)
    {
        if (a.IsZero())
            return !b.IsZero();
        if (b.IsZero())
            return false;
        const std::int64_t ea = a.exponent_ + shift;
        if (ea != b.exponent_)
            return ea < b.exponent_;
        return Less(a.limbs_, b.limbs_);
    }

    Wide Power(std::uint32_t N) const
    {
        Wide result = *this;
        for (int bit = 30 - __builtin_clz(N); bit >= 0; --bit) {
            result = result * result;
            if ((N >> bit) & 1)
                result = result * *this;
        }
        return result;
    }

private:
    using Limbs = std::array<std::uint64_t, 4>;

    static bool Less(const Limbs& a, const Limbs& b)
    {
        for (std::size_t k = 4; k-- > 0;) {
            if (a[k] != b[k])
                return a[k] < b[k];
        }
        return false;
    }

    // x >> bits, truncated.
    static Limbs ShiftRight(const Limbs& x, std::int64_t bits)
    {
        Limbs out{};
        if (bits >= 256)
            return out;
        const std::size_t words = static_cast<std::size_t>(bits / 64);
        const unsigned rest = static_cast<unsigned>(bits % 64);
        for (std::size_t k = 0; k + words < 4; ++k) {
            out[k] = x[k + words] >> rest;
            if (rest != 0 && k + words + 1 < 4)
                out[k] |= x[k + words + 1] << (64 - rest);
        }
        return out;
    }

    static Wide Combine(const Wide& a, const Wide& b, bool subtract, int* sign)
    {
        if (sign != nullptr)
            *sign = 0;
        const bool aFirst = !ScaledBelow(a, 0, b);
        const Wide& big = aFirst ? a : b;
        const Wide& small = aFirst ? b : a;
        if (small.IsZero()) {
            if (sign != nullptr && !big.IsZero())
                *sign = aFirst ? 1 : -1;
            return big;
        }
        const Limbs aligned = ShiftRight(small.limbs_, big.exponent_ - small.exponent_);
        Limbs r{};
        bool carry = false;
        for (std::size_t k = 0; k < 4; ++k) {
            const std::uint64_t x = big.limbs_[k];
            const std::uint64_t y = aligned[k];
            if (subtract) {
                const std::uint64_t d = x - y - (carry ? 1 : 0);
                carry = x < y || (carry && x == y);
                r[k] = d;
            } else {
                const std::uint64_t t = x + y + (carry ? 1 : 0);
                carry = t < x || (carry && t == x);
                r[k] = t;
            }
        }
        Wide w;
        w.exponent_ = big.exponent_;
        if (!subtract && carry) {
            w.limbs_ = ShiftRight(r, 1);
            w.limbs_[3] |= std::uint64_t{1} << 63;
            ++w.exponent_;
            return w;
        }
        // Normalise: shift left until the top bit is set.
        int lead = 0;
        std::size_t top = 4;
        while (top > 0 && r[top - 1] == 0)
            --top;
        if (top == 0)
            return {};
        lead = static_cast<int>((4 - top) * 64) + __builtin_clzll(r[top - 1]);
        const std::size_t words = static_cast<std::size_t>(lead / 64);
        const unsigned rest = static_cast<unsigned>(lead % 64);
        for (std::size_t k = 4; k-- > 0;) {
            std::uint64_t v = k >= words ? r[k - words] << rest : 0;
            if (rest != 0 && k >= words + 1)
                v |= r[k - words - 1] >> (64 - rest);
            w.limbs_[k] = v;
        }
        w.exponent_ -= lead;
        if (sign != nullptr)
            *sign = aFirst ? 1 : -1;
        return w;
    }

    Limbs limbs_{};
    std::int64_t exponent_ = 0;
};

} // namespace tarvello::big_numbers
