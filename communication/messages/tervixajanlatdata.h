#pragma once
// The quote record (table ajanlat, key szam) and the two routines that hand
// out an editable one: without a row, to append a quote, or on one quote.

#include "framework/tervixquery.h"

class TTervixAjanlatData : public TTervixQuery {
    Q_OBJECT
public:
    explicit TTervixAjanlatData(QObject* AOwner = nullptr);
};

namespace TervixAjanlatData {

// Closed, editable, on "select * from ajanlat where false".
TTervixAjanlatData* UresAjanlatData(QObject* AOwner);
// Closed, editable, on the quote with that number.
TTervixAjanlatData* AjanlatDataSzamra(QObject* AOwner, int Szam);

}  // namespace TervixAjanlatData
