#pragma once

#include <vector>

// Median, least and greatest of a set of measurements.
struct Summary
{
    double median = 0;
    double min = 0;
    double max = 0;

    static Summary of(std::vector<double> values);
};
