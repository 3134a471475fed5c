#pragma once
// TF_eDocObservacao: the observation text of the documents chosen in an electronic-
// document window, written to all of them at once in one transaction. The caller sets
// it up through the prc_set_ methods (or the window's IEditorObservacao), shows it
// modally and releases it.

#include "edoc/EditorObservacao.h"
#include "framework/C_DetailGrid5.h"

class QLabel;

namespace talvo::dataaware {
class DataSource;
class TDBMemo;
}

namespace talvo::edoc {

// The statement that writes one document's text for an observation kind ("ne", "ct",
// "mdf", anything else the outgoing note), and the key column it binds.
struct GravacaoObservacao {
    QString sql;
    QString chave;
};
GravacaoObservacao gravacaoObservacao(const QString& tipo);

class TF_eDocObservacao : public framework::TF_DetailGrid5, public IEditorObservacao {
    Q_OBJECT
public:
    explicit TF_eDocObservacao(QWidget* parent = nullptr);

    QLabel* Label1;
    dataaware::TDBMemo* DBMemo1;

    void prc_set_database(db::Database* p_database) { _database = p_database; }
    void prc_set_dsObservacoes(db::Query* p_dataSource);
    void prc_set_situacaoDocumento(const QString& p_situacao) { _situacao = p_situacao; }
    void prc_set_telaEdoc(IImplementsEdoc* p_telaEdoc) { _telaEdoc = p_telaEdoc; }
    void prc_set_tipoObservacao(const QString& p_tipoObservacao) { _tipoObservacao = p_tipoObservacao; }

    // IEditorObservacao
    void setSituacao(const QString& situacao) override { prc_set_situacaoDocumento(situacao); }
    void setTipo(const QString& tipo) override { prc_set_tipoObservacao(tipo); }
    void setDatabase(db::Query* consulta) override;
    void setDataSource(db::Query* consulta) override { prc_set_dsObservacoes(consulta); }
    void setEdoc(IImplementsEdoc* edoc) override { prc_set_telaEdoc(edoc); }
    int ShowModal() override { return framework::TF_DetailGrid5::ShowModal(); }

    void FormShow(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;
    void gravaObservacoes();

private:
    void gravarObservacaoSaida(db::Query* selecao) { gravarSelecao(selecao, QStringLiteral("NFe"), true); }
    void gravarObservacaoEntrada(db::Query* selecao) { gravarSelecao(selecao, QStringLiteral("NFe"), true); }
    void gravarObservacaoCTe(db::Query* selecao) { gravarSelecao(selecao, QStringLiteral("CTe"), false); }
    void gravarObservacaoMDFe();
    // Every row of the selection gets the memo's text; more than one row is asked first.
    void gravarSelecao(db::Query* selecao, const QString& documento, bool contarAteOFim);
    void gravar(const std::function<void(db::Query&)>& executar);

    QString _situacao;
    QString _tipoObservacao;
    db::Database* _database = nullptr;
    IImplementsEdoc* _telaEdoc = nullptr;
    db::Query* _dataSource = nullptr;
    dataaware::DataSource* dsObservacoes_ = nullptr;
};

extern TF_eDocObservacao* F_eDocObservacao;

} // namespace talvo::edoc
