#pragma once
// The trade-bill statements that the invoiced-notes window and the document windows
// hand to the configured trade-bill routine: the base text the routine adds its
// selection and order to, chosen by the company's line of business and the load list's
// commission set-up. Widget-free: each window owns the queries it gets here.

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

namespace talvo::db {
class Database;
class Query;
} // namespace talvo::db

namespace talvo::edoc {

struct ConsultasDuplicata {
    db::Query* Q_Impressao_Duplicata = nullptr;
    db::Query* Q_Impressao_Duplicata_MetodoC = nullptr;
    db::Query* Q_Duplicata_Marchant = nullptr;
    db::Query* Q_DuplicataSemTitulo = nullptr;
    // Orders of a load list (:SEQUENCIAL_ROMANEIO) whose agent has commission type 3.
    db::Query* Q_VerificaMarchant = nullptr;
};

// The five queries, named as above, as children of `dono`.
ConsultasDuplicata CriaConsultasDuplicata(QObject* dono, db::Database* banco);

// Which of the four base texts a load list prints its trade bills from. `marchant`: the
// load list has an own-customer agent or is distributed ('C'); `verificaMarchant` counts
// its orders of commission type 3 and is asked only when it decides.
QString NomeConsultaDuplicata(const QString& ramoAtividade, bool marchant, const std::function<double()>& verificaMarchant);

} // namespace talvo::edoc
