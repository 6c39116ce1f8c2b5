#include "invoicing/registers/tolvenk_logok.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

QPointer<Tfrm_Tolvenk_Logok> g_peldany;

}  // namespace

Tfrm_Tolvenk_Logok::Tfrm_Tolvenk_Logok(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
}

Tfrm_Tolvenk_Logok::~Tfrm_Tolvenk_Logok() = default;

namespace Tolvenk_Logok {

Tfrm_Tolvenk_Logok* TolvenkLogokPeldany()
{
    // QPointer clears itself when the form is destroyed.
    if (!g_peldany)
        g_peldany = CreateForm<Tfrm_Tolvenk_Logok>(QCoreApplication::instance());
    return g_peldany;
}

}  // namespace Tolvenk_Logok
