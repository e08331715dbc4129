#pragma once
// An amount of money with two decimal places.

/// Converting an amount into Money rounds it to two decimal places (halves to even).
struct Money {
    double Value = 0.0;

    Money() = default;
    Money(double amount);  // NOLINT: converts implicitly, like the amount it stands for
    explicit operator double() const { return Value; }
};
