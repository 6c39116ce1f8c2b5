#pragma once
// Text filters of data sets, in the RTL's filter syntax:
//   (gep=12) and (ivtol<=1500), nev <> '', not (a = 1) or b is null,
//   tabla = 'abc*' (a prefix unless foNoPartialCompare), nev like '%kft%',
//   kod in (1, 2, 3), upper(nev) = 'X', field names bare or in [brackets].
// Inside of platform/db.

#include "platform/db/dataset.h"

#include <QString>

#include <memory>

namespace dbintern {

class TFilterExpr {
public:
    // Raises EDatabaseError on a malformed expression.
    explicit TFilterExpr(const QString& text);
    ~TFilterExpr();
    TFilterExpr(const TFilterExpr&) = delete;
    TFilterExpr& operator=(const TFilterExpr&) = delete;

    // Resolves the field names ("Field 'x' not found").
    void Bind(const TDataSet* dataSet);
    // True when the record the fields read now passes.
    bool Evaluate(TFilterOptions options) const;

    struct TNode;

private:
    std::unique_ptr<TNode> FRoot;
};

}  // namespace dbintern
