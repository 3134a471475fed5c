#pragma once
// The export run's reads and writes on the plug-in's database session: the
// company's NF-e parameters, the key table, the kinds' note-list statements and
// the text archive. The kinds' field-source statements come from NFeConsultas.

#include "edoc/U_NFe_Consultas.h"
#include "edoc/U_NFe_Exportacao.h"

namespace talvo::edoc {

// The instalments of kinds "F" and "A" (:SEQUENCIAL_NOTA, :NFAT).
QStringList ConsultaTituloNFe();
// The kind's statements: those registered for it, else its own (ConsultasPadraoNFe),
// empty for a kind outside the seven.
ConsultasNFe NFeConsultas(const QString& tpnf);
// Replaces a kind's statements; statements without a header restore the kind's own.
void RegistraConsultasNFe(const QString& tpnf, const ConsultasNFe& consultas);

class FonteNFeBanco : public FonteNFe {
public:
    ParametrosNFe parametros() override;
    void limpaChave(int chave) override;
    void insereChave(int chave, const QVariant& valor) override;
    std::optional<NotaRequisitada> notaRequisitada(const QString& tpnf, qint64 sequencia) override;
    QList<RegistroNFe> cabecalhos(const QString& tpnf) override;
    NotaNFeDados dadosNota(const QString& tpnf, const RegistroNFe& cabecalho, qint64 nfat) override;
    QString informacaoAdicional(const QString& tpnf, const NotaNFeDados& nota, int tipoEmissor) override;
    void arquivaTexto(const QString& tpnf, const QString& sequencia, const QString& texto) override;
    QString usuarioBanco() override;
    QDateTime dataServidor() override;
    void leDanfe(DadosDanfeNFe& dados) override;
    QImage logotipo() override;
};

// The note-list statement of a kind (one row: NOTA, SERIE, DESTINATARIO), empty
// for a kind outside the seven.
QStringList ListaNotaNFe(const QString& tpnf);

} // namespace talvo::edoc
