#pragma once
// The expression evaluator of report expressions and group conditions.

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class TDataSet;
class TQuickRep;
class TQRBand;

namespace qrexpr {

struct TNode;

// A parsed expression; Aggregates counts the SUM/COUNT/... calls in it.
class TExpression {
public:
    explicit TExpression(const QString& text);
    ~TExpression();
    TExpression(TExpression&&) noexcept;
    TExpression& operator=(TExpression&&) noexcept;
    bool Valid() const { return FRoot != nullptr; }
    QString Error() const { return FError; }
    int Aggregates() const { return FAggregates; }

    struct TAggState { double Sum = 0; int Count = 0; double Min = 0, Max = 0; };
    struct TContext {
        TQuickRep* Report = nullptr;
        TQRBand* Band = nullptr;          // for field names without a data set
        std::vector<TAggState>* Aggs = nullptr;
        bool Accumulating = false;        // aggregates take the current record
        int PageNumber = 0;
    };
    QVariant Evaluate(TContext& ctx) const;

private:
    std::unique_ptr<TNode> FRoot;
    QString FError;
    int FAggregates = 0;
};

// The data set a field name of an expression reads (the band's own data
// set first, then the report's, then the others of the report).
TDataSet* ResolveDataSet(TQuickRep* report, TQRBand* band, const QString& dataSetName);

}  // namespace qrexpr
