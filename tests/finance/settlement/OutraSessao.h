#pragma once
// Another desktop on the same database: a second session that settles a title directly
// (its own work row, posted and committed) while the test's session is in the middle
// of settling it.

#include "finance/receivables/settlement/RegrasLiquidacao.h"
#include "platform/db/Database.h"

#include <QDate>

#include <gtest/gtest.h>

namespace talvo::test {

inline void LiquidaEmOutraSessao(db::Database& db, qlonglong titulo, int tipoBaixa, const QDate& hoje)
{
    db::Database outra;
    outra.SetDatabaseName(QStringLiteral("Outra"));
    outra.Params() = db.Params();
    outra.Open();
    const auto p = finance::liquidacao::LeParametros(outra, 1);
    ASSERT_TRUE(p);
    finance::liquidacao::GravaLinhaTrabalho(
        outra,
        finance::liquidacao::MontaLinhaTrabalho(finance::liquidacao::LeTituloAberto(outra, titulo, hoje), *p, hoje,
                                                tipoBaixa, false),
        1);
    finance::liquidacao::LancaRecebimentoFatura(outra, titulo);
    outra.Close();
}

} // namespace talvo::test
