#pragma once
// The registration route of the manager window's bank slips: which route the default
// account of the slip parameters takes, and, for registered accounts, the titles of the
// load list's (or the note's) outgoing notes registered at the service, missing bank
// numbers generated first, and the first title's PDF shown. Widget-free: the window hands
// over its tab, its lists and its log.

#include "finance/receivables/slips/U_PlugBoleto.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace talvo::db {
class Database;
class DataSet;
class Query;
} // namespace talvo::db

namespace talvo::edoc {

enum class AbaBoleto { Romaneio, NFe, Outra };

// The slips' and the financial documents' data sets: a query named `nome` over `banco`
// with those lines, not yet open; closed and opened again so that it reads anew.
std::unique_ptr<db::Query> consultaNomeada(db::Database* banco, const char* nome, const QStringList& linhas);
void reabreConsulta(db::Query& q);

class BoletosPlugBoleto {
public:
    explicit BoletosPlugBoleto(db::Database* banco = nullptr);
    ~BoletosPlugBoleto();

    // What the window tells: the tab shown, the load lists of its list (every row) and
    // the current note of the NF-e list.
    std::function<AbaBoleto()> abaAtiva;
    std::function<std::vector<double>()> romaneiosLista;
    std::function<double()> notaAtual;
    // The window's progress log.
    std::function<void(const QString& texto, const QColor& cor)> exibirLog;
    // The busy cursor on and off.
    std::function<void(bool)> cursorOcupado;

    // The service and the stored PDF; the registration client and the slip window by
    // default, tests put their own.
    std::function<void(db::DataSet& titulos, db::Query& observacao, finance::MemoPlugBoleto* memo)> enviarBoletos;
    std::function<void(db::DataSet& titulos, const QString& origem, const QString& modo, const QString& justificativa)>
        consultarBoleto;
    std::function<void(double titulo, bool visualizar)> imprimeBoletoGerado;

    // "PG" (a service account id), the account's own type, "SM" when empty.
    QString tipoRemessaContaPadrao();
    void incluirBoletosPlugBoleto();
    void imprimeBoletoPlugBoleto();
    // The database's text when the number could not be made (empty on success).
    QString geraNossoNumeroTitulo(qint32 titulo);
    void reabreNotasPlugBoleto();
    void restauraSQLParametrosPlugBoleto();
    void fechaConsultasPlugBoleto();
    bool devolucaoEntradaBoleto(double codigoEmpresa);

    // The slips after a send: by the route, the local generation or the registration.
    void gerenciarBoletosAposEnvio(db::Query& selecao);
    // The local route over the selection's authorised notes (returns of entry only when
    // the company's parameter says so, then with operation 2).
    // `tipo`: the route when the caller knows it.
    void gerarEnviarBoletos(db::Query& selecao, int operacao, QString tipo = QString());
    // Every (species, account, authorisation) group of key 7's titles homologated; false
    // without titles.
    bool verificarHomologacaoBoletos();
    // No open title among the notes of key 9.
    bool titulosBaixados();
    // The local generation: the slip window for the company, slips sent only once;
    // tests put their own.
    std::function<bool(double empresa, int operacao, bool notaDevolucao)> gerarBoletosLocais;
    std::function<bool()> homologacaoBoletos;
    std::unique_ptr<db::Query> Q_Documentos_Financeiros;

    // Where the native window differs: every title lacking a bank number gets one, and a
    // failed numbering is a red line naming the title (here only the first title decides);
    // returns of entry take no part of their own; no titles at all is nothing to refuse.
    bool numeraCadaTituloSemNumero = false;
    bool regraDevolucaoEntrada = true;
    bool homologadoSemTitulos = false;

    // Before-open handlers of the queries.
    void Visi(db::DataSet& DataSet);
    void Q_NotasPlugBoletoBeforeOpen(db::DataSet& DataSet);
    void Q_NotaSaidaPlugBoletoBeforeOpen(db::DataSet& DataSet);
    void Q_Obs_BancosBeforeOpen(db::DataSet& DataSet);
    void Q_SolicitaPlugBoletoBeforeOpen(db::DataSet& DataSet);

    std::unique_ptr<db::Query> Q_NotasPlugBoleto;
    std::unique_ptr<db::Query> Q_NotaSaidaPlugBoleto;
    std::unique_ptr<db::Query> Q_ParametrosPlugBoleto;
    std::unique_ptr<db::Query> Q_SolicitaPlugBoleto;
    std::unique_ptr<db::Query> Q_Obs_Bancos;
    // The slip parameters' text as designed: every open appends its ordering line.
    QString FSQLPlugBoleto;

private:
    db::Database* banco_;
    AbaBoleto aba() const { return abaAtiva ? abaAtiva() : AbaBoleto::Outra; }
};

// The slip parameters' statement of the window: every title of the notes of key 9
// (block CRITERIO-01) or of key 10 (CRITERIO-00), both blocks on as designed.
QStringList TextoParametrosPlugBoletoEDoc();

} // namespace talvo::edoc
