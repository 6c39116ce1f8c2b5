#pragma once
// The shared set-up of the stock-items register suites: an installation
// without special behaviour (7) and user 950 "Teszt Elek", SQL helpers on
// the suite's connection, the user's rights for one scope, the one-value
// dialog answered with a text, and an editable row of the article table.

#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "ui/frmgetvalue.h"
#include "tests/support/businesssuite.h"

#include <memory>
#include "platform/core/utf8.h"

namespace cikktest {

// The rights of the logged-on user for one scope.
class TJogScope {
public:
    explicit TJogScope(QList<int> Jogok) : FOld(TervixJogok::FelhasznaloJogai())
    {
        TervixJogok::FelhasznaloJogai() = std::move(Jogok);
    }
    ~TJogScope() { TervixJogok::FelhasznaloJogai() = FOld; }

private:
    QList<int> FOld;
};

// The one-value dialog answered with a text and OK.
inline void Szoveg(TDialogScript& s, const QString& Ertek)
{
    s.ExpectForm(L("Tfrm_GetValue"), [Ertek](TForm* f) {
        auto* d = qobject_cast<Tfrm_GetValue*>(f);
        d->e_str->SetEditingText(Ertek);
        d->b_OK->click();
        return d->ModalResult();
    });
}

// The article row of kod, editable as the register edits it (-1: none, to
// append a new one).
inline std::unique_ptr<TTervixQuery> CikkSor(int Kod)
{
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, L("select * from cikk where kod=:kod"), true, L("kod"), L("cikk_kod_seq")));
    q->ParamByName(L("kod"))->SetAsInteger(Kod);
    q->Open();
    return q;
}

class TCikkSuite : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{950, L("Teszt Elek")};

    static void Exec(const char* Sql) { Conn()->ExecSQL(L(Sql)); }
    static QVariant Ertek(const QString& Sql, const QVariantList& P = {}) { return Conn()->QueryValue(Sql, P); }
};

}  // namespace cikktest
