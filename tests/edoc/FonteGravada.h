/*
 * Answers the export run from memory and records what the run writes, so a test needs no database.
 * The run's key lists live in chaves and steer the answers: headers are returned for the sequences
 * held under key 1, and the conference report gets a row for each id held under key 2. Both lists
 * must therefore be filled before those reads. Archived texts and the two read counters are
 * public, for tests to check afterwards.
 */
#pragma once
// A recording stand-in for the export run's database.

#include "NFeLayoutFixture.h"
#include "edoc/U_NFe_Danfe.h"
#include "edoc/U_NFe_Exportacao.h"

#include <map>

namespace talvo::test {

using namespace talvo::edoc;

// Notes 11, 12 and 13 are found by the header statement (13 with an ICMS situation
// the layout has no record for); 14 is requested and listed but has no header row;
// 15 does not exist at all.
class FonteGravada : public FonteNFe {
public:
    ParametrosNFe par;
    // Values are kept as text, in order of insertion and with duplicates. Asking for an unused key
    // creates an empty list.
    std::map<int, QStringList> chaves;
    QStringList arquivadas;  // kind|sequence|text
    ParametrosNFe parametros() override { return par; }
    void limpaChave(int chave) override { chaves[chave].clear(); }
    void insereChave(int chave, const QVariant& valor) override { chaves[chave] << valor.toString(); }
    std::optional<NotaRequisitada> notaRequisitada(const QString&, qint64 seq) override
    {
        if (seq == 15)
            return std::nullopt;
        // The number is padded to nine digits: sequence 11 gives 000001211, while its header row
        // below carries a plain 1211.
        return NotaRequisitada{QString::number(seq), QStringLiteral("%1").arg(1200 + seq, 9, 10, QLatin1Char('0')),
                               QStringLiteral("001"), QStringLiteral("1 - CLIENTE UM")};
    }
    QList<RegistroNFe> cabecalhos(const QString& tpnf) override
    {
        QList<RegistroNFe> r;
        // Rows come in this fixed order, whatever the order of insertion under key 1.
        for (int seq : {11, 12, 13}) {
            if (!chaves[1].contains(QString::number(seq)))
                continue;
            RegistroNFe nf = test::cabecalhoNFe(QStringLiteral("1"), QStringLiteral("L1"), QStringLiteral(" "));
            nf.define(QStringLiteral("id_nota_fiscal"), QString::number(900 + seq));
            nf.define(QStringLiteral("sequencial_nota"), QString::number(seq));
            nf.define(QStringLiteral("nNF"), QString::number(1200 + seq));
            // Note 12 carries two values joined by a bar, the others a single one.
            nf.define(QStringLiteral("SEQUENCIAL_ROMANEIO"), seq == 12 ? QStringLiteral("44|71") : QStringLiteral("40"));
            r << nf;
        }
        Q_UNUSED(tpnf);
        return r;
    }
    NotaNFeDados dadosNota(const QString&, const RegistroNFe& nf, qint64) override
    {
        NotaNFeDados d;
        d.itens << test::itemTributado();
        if (nf[QStringLiteral("sequencial_nota")] == u"13")
            d.itens[0].define(QStringLiteral("CST"), QStringLiteral("35"));
        return d;
    }
    QString informacaoAdicional(const QString&, const NotaNFeDados&, int) override { return {}; }
    void arquivaTexto(const QString& tpnf, const QString& seq, const QString& texto) override
    {
        // The text comes last, so bars inside it do not disturb the first two parts.
        arquivadas << tpnf + u'|' + seq + u'|' + texto;
    }
    QString usuarioBanco() override { return QStringLiteral("DOM\\OPER:1"); }
    // A fixed clock keeps texts that contain the date the same on each run.
    QDateTime dataServidor() override { return QDateTime(QDate(2026, 12, 16), QTime(9, 30, 0)); }
    // The conference report finds one row per NF-e id under key 2.
    void leDanfe(DadosDanfeNFe& dados) override
    {
        // The names are split at single spaces, so each piece of the literal but the last must end
        // in one. ID_NOTA_FISCAL and NNF must stay first, as the rows are filled by position.
        const QStringList campos = QStringLiteral(
            "ID_NOTA_FISCAL NNF SERIE TIPO_NOTA EMIT_XNOME ENDERECO_REMETENTE ENDERECO_MUNICIPIO FONE_EMITENTE CNPJ_EMITENTE "
            "EMIT_IE DEST_XNOME CNPJ_DESTINATARIO DATA_EMISSAO ENDERECO_DESTINATARIO DEST_XBAIRRO DEST_CEP DATA_SAIDA "
            "DEST_XMUN DEST_FONE DEST_UF DEST_IE HORA_SAIDA DESCRICAO_FATURAMENTO VBC VICMS VBCST VST VPROD VFRETE VSEG "
            "VDESC VOUTRO VIPI VNF TRANSP_XNOME MODALIDADE_FRETES PLACA UF_PLACA CNPJ_TRANSPORTADORA TRANSP_XENDER "
            "TRANSP_XMUN TRANSP_UF TRANSP_IE QVOL ESP MARCA NVOL PESOB PESOL INFCPL INFADFISCO").split(u' ');
        dados.notas.setFields(campos);
        for (const QString& id : chaves[2]) {
            QVariantList linha(campos.size());
            linha[0] = id.toLongLong();
            // Matches the header's number: id 911 gives 1211, as does sequence 11. The other
            // columns stay null.
            linha[1] = id.toLongLong() + 300;
            dados.notas.addRow(linha);
        }
        // Items and invoices get their columns but no rows.
        dados.itens.setFields(QStringLiteral("ID_NOTA_FISCAL CPROD XPROD NCM CST CFOP UCOM QCOM VALOR_UNITARIO VPROD VBC VICMS VIPI PICMS PIPI").split(u' '));
        dados.faturas.setFields({QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("NDUP"), QStringLiteral("DVENC"), QStringLiteral("VDUP")});
        ++leiturasDanfe;
    }
    QImage logotipo() override
    {
        ++leiturasLogo;
        return {};
    }
    int leiturasDanfe = 0;
    int leiturasLogo = 0;
};

} // namespace talvo::test
