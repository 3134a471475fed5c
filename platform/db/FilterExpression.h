#pragma once
// The filter of a dataset: a small boolean expression over its fields, compiled
// once and evaluated per record.

#include "platform/db/Field.h"

#include <functional>
#include <memory>

namespace talvo::db {

class FilterExpression {
public:
    struct Node;
    // Raises DatabaseError naming the problem when the text is no valid expression
    // or names a field the dataset does not have.
    FilterExpression(const QString& text, const FieldList& fields);
    ~FilterExpression();

    // `value(i)` gives the record's value of field i.
    using ValueOf = std::function<QVariant(int field)>;
    bool matches(const ValueOf& value) const;

private:
    std::unique_ptr<Node> root_;
};

} // namespace talvo::db
