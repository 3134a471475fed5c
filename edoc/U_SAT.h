#pragma once
// The CF-e SAT client of one coupon: the till's SAT settings, the coupon's TX2 text, and
// the send, consult, cancel and print calls to the manager service beside the till's SAT
// (at the terminal's own address, not the company's manager). TF_SAT is the hidden form
// that holds the queries and the HTTP client; TSAT is created for one coupon, used and
// freed. The manager-mode coupon operations use TF_SAT::ReplaceCaracteres too.

#include "edoc/U_ControleTipoDocumento.h"
#include "edoc/U_eDocManager.h"
#include "edoc/U_eDocNFCe.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace talvo::db {
class Database;
class DataSet;
class Query;
} // namespace talvo::db

namespace talvo::edoc {

// The SAT does not know the coupon asked for.
class TRegistroNaoEncontrado : public ErroManager {
public:
    using ErroManager::ErroManager;
};

class TF_SAT : public QWidget {
public:
    TF_SAT();
    ~TF_SAT() override;

    // The accented Portuguese letters (and "º", "ª") as plain ASCII letters, one for one.
    static QString ReplaceCaracteres(const QString& value);
    // name=value of each non-null field of the current row up to the field "FIM".
    static void GerarTags(QStringList& arquivo, db::DataSet& Q_Tags);

    std::unique_ptr<db::Query> Q_PDV_CUPOM;
    std::unique_ptr<db::Query> Q_PDV_CUPOM_DBE;
    std::unique_ptr<db::Query> Q_PARAMETRO_PDV;
    std::unique_ptr<db::Query> Q_TagsSAT;
    std::unique_ptr<db::Query> Q_TagsSatItem;
    std::unique_ptr<db::Query> Q_TagsRecebCupom;
    std::unique_ptr<db::Query> Q_TagsSAT_Soma_Totais;
    ManagerEdoc IdHTTP1;
};

// The single hidden SAT form: created by the first TSAT, freed by every TSAT's destructor.
extern TF_SAT* F_SAT;

class TSAT {
public:
    // `dbx`: the plug-in's second connection (the point of sale's); none: ConexaoPDV. tcDBE
    // reads the coupon's settings through it, tcBDE through Data_Base. Throws the message of
    // the first missing setting.
    TSAT(double id_cupom, TTipoConexao tipoConexao, db::Database* dbx = nullptr);
    // Only the terminal's row (port, address, printer, series, print form).
    explicit TSAT(double sequencialPDV, db::Database* dbx = nullptr);
    ~TSAT();
    TSAT(const TSAT&) = delete;
    TSAT& operator=(const TSAT&) = delete;

    QString chave() const { return FChave; }
    QString descricao() const { return FDescricao; }
    QString numeroCupom() const { return FNumeroCupom; }
    QString protocolo() const { return FProtocolo; }
    QString delimitador() const { return FDelimitador; }
    QString Stat() const { return FStat; }
    QString NomeImpressora() const { return FNomeImpressora; }
    QString Serie() const { return FSerie; }

    TRetornoManager enviarCFESat(int vExisteCST900, TNFCe& rCFe, db::DataSet& q_Parametros, FitaNFCe* mmFita);
    void GerarTX2Sat(int vExisteCST900, TNFCe& rCFe, db::DataSet& q_Parametros, FitaNFCe* mmFita);
    TRetornoManager ConsultarCFeSAT();
    TRetornoManager CancelarCFESAT(const QString& Chave_Acesso, const QString& justificativa);
    QString ImprimirCFE(const QString& chaveAcesso);

    // The shell's print verb and the station's temporary folder (tests set them).
    std::function<bool(const QString&)> imprimirArquivo;
    QString pastaTemporaria;
    ManagerEdoc& manager() { return F_SAT->IdHTTP1; }

private:
    void AtualizaSituacaoCupom(const QString& situacao);
    void GravaTX2Cupom(const QString& texto);
    void LeRetornoEnvio(const QString& retorno);
    void LeRetornoConsulta(const QString& retorno);
    void LeRetornoCancelamento(const QString& retorno);
    void VerificaExcecaoSAT(const QString& retorno) const;
    void verificaDelimitador(const QString& retorno) const;
    QString baixarPdf(const QString& endereco, const QString& chave);
    db::Database& conexao();

    db::Database* dbx_ = nullptr;
    QString FPortaSat;
    QString FIpSat;
    QString FSerie;
    double FSequencialPDV = 0;
    QString FIdCupom;
    QString FDelimitador;
    QString FDescricao;
    QString FChave;
    QString FNumeroCupom;
    QString FProtocolo;
    QString FStat;
    QString FNumeroCupomConsulta;
    QString FNomeImpressora;
    QString FFormaImpressao;
    QString FDataEmissao;
    QString FHoraEmissao;
};

} // namespace talvo::edoc
