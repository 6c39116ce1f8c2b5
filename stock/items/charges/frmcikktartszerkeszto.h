#pragma once
// "Cikk tartomány szerkesztő": edits an article-number range text, checked
// by the range parser before the window closes.

#include "framework/tervixformdevexunit.h"
#include "ui_frmcikktartszerkeszto.h"

#include <QString>

#include <memory>

class QLineEdit;

class Tfrm_CikkTartSzerkeszto : public TTervixDevExForm, public Ui::Tfrm_CikkTartSzerkeszto {
    Q_OBJECT
public:
    explicit Tfrm_CikkTartSzerkeszto(QObject* AOwner = nullptr);
    ~Tfrm_CikkTartSzerkeszto() override;

    bool FLehetUres = false;

    // Trims the text; a non-empty one (or an empty one where allowed) must
    // parse, else the parser's error is shown and the window stays.
    void btnOKClick();
};

namespace CikkTartSzerkeszto {

// Edits Tartomany (trimmed) under the title; true on OK with the trimmed
// new text in Tartomany.
bool CikkTartomany_Szerkesztes(const QString& Cim, bool LehetUres, QString& Tartomany);

}  // namespace CikkTartSzerkeszto
