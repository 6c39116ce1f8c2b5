#pragma once
// What to do with dropped files: leave them where they are and only
// attach them, or copy them into the record's folder or one of its
// sub-folders. The last choice is kept in locals.ini.

#include "framework/tervixformdevexunit.h"

#include <QString>

class TcxRadioGroup;

class TFajlKonyvtarForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TFajlKonyvtarForm(QObject* AOwner = nullptr);
    ~TFajlKonyvtarForm() override;

    TcxRadioGroup* rgMuvelet;
    TButton* btnOK;
    TButton* btnMegsem;
};

namespace FajlKonyvtar {

// -1 cancel, 0 attach in place, 1 copy into Mappa (extended by the chosen
// sub-folder). Alkonyvtarak: one sub-folder a line.
int FeltoltesiMappaValasztas(QString& Mappa, const QString& Alkonyvtarak);
// The remembered choice (read from locals.ini on first use, default 1).
int EmlekezettValasztas();

}  // namespace FajlKonyvtar
