#pragma once
// The data of a new finished-goods delivery note: its comment, the pallets
// of both kinds, the returned pallets and the freight.

#include "finishedgoods/keszarudatamodule.h"
#include "platform/gui/forms.h"

class QPlainTextEdit;
class QPushButton;
class QSpinBox;

class TfrmKaruSzallitoAdatok : public TForm {
    Q_OBJECT
public:
    explicit TfrmKaruSzallitoAdatok(QObject* owner = nullptr);

    QPlainTextEdit* memMegjegyzes = nullptr;
    QSpinBox* seRaklap = nullptr;
    QSpinBox* seRaklap2 = nullptr;
    QSpinBox* seVisszaRaklap = nullptr;
    QSpinBox* seFuvar = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnMegsem = nullptr;
};

// Asks the data with v as the starting values; true on OK, the comment's
// line breaks turned into spaces.
bool KaruSzallitoAdatokBekerese(keszarudatamodule::TKaruSzallitoAdatok& v);
