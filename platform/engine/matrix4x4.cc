/*
 * Builds, multiplies, inverts and applies the transforms, reaching the elements through Get and
 * Set so that the storage order stays in one place. TRS puts the rotated, scaled axes in the first
 * three columns and the position in the fourth, and the two Multiply methods rely on that layout.
 * The functions here return new values and leave their operands unchanged.
 */
#include "platform/engine/matrix4x4.h"

#include <cmath>

namespace Engine {

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation,
                         const Vector3& scale) {
    // Each column is where a unit axis ends up, scaled first and then rotated. With no rotation
    // and scale.x of 2, the first column is (2, 0, 0).
    const Vector3 axes[3] = {rotation * Vector3(scale.x, 0, 0), rotation * Vector3(0, scale.y, 0),
                             rotation * Vector3(0, 0, scale.z)};
    Matrix4x4 matrix = Identity();
    for (int column = 0; column < 3; ++column) {
        matrix.Set(0, column, axes[column].x);
        matrix.Set(1, column, axes[column].y);
        matrix.Set(2, column, axes[column].z);
    }
    matrix.Set(0, 3, position.x);
    matrix.Set(1, 3, position.y);
    matrix.Set(2, 3, position.z);
    return matrix;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 product;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                sum += a.Get(row, k) * b.Get(k, column);
            }
            product.Set(row, column, sum);
        }
    }
    return product;
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Gauss-Jordan elimination with partial pivoting, in double for the intermediate steps.
    double work[4][8];
    // The left half starts as this matrix and the right half as the identity. The row steps that
    // turn the left half into the identity turn the right half into the inverse.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            work[row][column] = Get(row, column);
            work[row][column + 4] = row == column ? 1 : 0;
        }
    }
    for (int column = 0; column < 4; ++column) {
        int pivot = column;
        for (int row = column + 1; row < 4; ++row) {
            if (std::abs(work[row][column]) > std::abs(work[pivot][column])) {
                pivot = row;
            }
        }
        // The pivot is the largest value left in the column, so a zero here means the rows from
        // the diagonal down are all zero and no inverse exists, as with a scale of 0 on one axis.
        if (work[pivot][column] == 0) {
            return {};
        }
        for (int k = 0; k < 8; ++k) {
            std::swap(work[column][k], work[pivot][k]);
        }
        // Copied because the loop divides this element too; reading it in place would divide the
        // later elements by 1.
        const double divisor = work[column][column];
        for (double& value : work[column]) {
            value /= divisor;
        }
        // Rows above the pivot are cleared as well as those below, so no back substitution is
        // needed afterwards.
        for (int row = 0; row < 4; ++row) {
            if (row == column) {
                continue;
            }
            // Copied for the same reason as the divisor: the subtraction at k == column overwrites
            // this element.
            const double factor = work[row][column];
            for (int k = 0; k < 8; ++k) {
                work[row][k] -= factor * work[column][k];
            }
        }
    }
    Matrix4x4 inverse;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            inverse.Set(row, column, static_cast<float>(work[row][column + 4]));
        }
    }
    return inverse;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& point) const {
    return MultiplyVector(point) + Vector3(Get(0, 3), Get(1, 3), Get(2, 3));
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& vector) const {
    return {Get(0, 0) * vector.x + Get(0, 1) * vector.y + Get(0, 2) * vector.z,
            Get(1, 0) * vector.x + Get(1, 1) * vector.y + Get(1, 2) * vector.z,
            Get(2, 0) * vector.x + Get(2, 1) * vector.y + Get(2, 2) * vector.z};
}

}  // namespace Engine
