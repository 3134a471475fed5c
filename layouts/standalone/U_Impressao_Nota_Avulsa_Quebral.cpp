/*
 * Prints the selected stand-alone invoices on a text-mode printer in one of three form layouts,
 * picked by the company found in the selection. A base class holds the shared flow, and its
 * subclasses supply the queries, the row limit, header, item, footer and break. For each invoice
 * the flow settles the number, counts item lines ahead, prints header, items and footer, marks the
 * invoice if it was not yet marked and moves on. The row cursor, the lines used on the sheet and
 * the running sum are shared members, so a page break can move the cursor in the middle of an
 * item.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Quebral.h"

#include "layouts/common/LayoutKit.h"
#include "layouts/standalone/NotaAvulsaFrame.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_Rotinas.h"
#include "frame/U_RotinasBanco.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/format/DateTime.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Guard.h"

#include <QSettings>
#include <QTime>

#include <stdexcept>

namespace talvo::layouts {

using namespace textprint;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");

QString AlinhaDireita(const QString& texto, int largura)
{
    return QString(std::max<qsizetype>(0, largura - texto.size()), u' ') + texto;
}

QString de(const db::Query& q, const char* campo)
{
    return q.FieldByName(QString::fromLatin1(campo))->AsString();
}

double num(const db::Query& q, const char* campo)
{
    return q.FieldByName(QString::fromLatin1(campo))->AsFloat();
}

bool nulo(const db::Query& q, const char* campo)
{
    return q.FieldByName(QString::fromLatin1(campo))->IsNull();
}

QString ra(const QString& texto)
{
    return frame::RemoveAcentos(texto);
}

// The site that takes the empty packages back is the plant's: installation settings,
// the demo's values when none is set.
QString Instalacao(const char* chave, const char* demo)
{
    // QSettings uses the fallback only when the key does not exist; a key stored with an empty
    // value gives an empty text.
    return QSettings().value(QStringLiteral("Layouts/") + QLatin1String(chave), QString::fromUtf8(demo)).toString();
}

} // namespace

// The declaration in its 60-character pieces (at most seven, 400 characters), each
// further piece on the row below after one blank, as one text for one cell.
QString DeclaracaoEmbalagemQuebral()
{
    const QString texto =
        QStringLiteral("Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para suportar ")
        + QStringLiteral("os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em vigor.")
        + QStringLiteral("Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:")
        + Instalacao("EnderecoDevolucaoEmbalagemQuebral", "ROD. BR 163 KM 512") + QStringLiteral(" - ")
        + Instalacao("BairroDevolucaoEmbalagemQuebral", "ZONA RURAL") + QStringLiteral(" - ") + QStringLiteral("SERRALVO MT")
        + QStringLiteral(" - ") + QStringLiteral("TELEFONE PARA AGENDAMENTO") + QString(15, u' ')
        + Instalacao("TelefoneDevolucaoEmbalagemQuebral", "(65) 3321-4500");
    // The first piece has no break before it and each later one brings its own, so 150 characters
    // give pieces of 60, 60 and 30. The settings are part of the text: longer ones shift the cuts
    // after them, and nothing past character 420 is printed.
    QString saida = texto.left(60);
    for (int i = 1; i < 7 && texto.size() > 60 * i; ++i)
        saida += QStringLiteral("\r\n ") + texto.mid(60 * i, 60);
    return saida + QStringLiteral("\r\n");
}

namespace {

// What the three forms share: the job, the invoice query, the number drawn and committed
// before the sheets, the items with their line count, the page-break check and the mark.
class NotaQuebral {
public:
    // The component belongs to the caller and is only referred to, so it has to outlive this
    // object. componente throws on a null pointer before the reference is bound.
    explicit NotaQuebral(void* printer) : rd_(componente(printer)) {}
    virtual ~NotaQuebral() = default;

    void imprime()
    {
        // The lines per inch and the spooler stay as the caller set them.
        AbreTrabalhoAvulsa(rd_, 66, 166, rd_.TamanhoQteLPP, S12cpp, true);
        notas_ = ConsultaPropria(linhasNotas());
        notas_->Open();
        // The loop advances only because nota calls ProximaNota at its end; a change to nota that
        // skipped that call would print the same invoice without end.
        while (!notas_->Eof())
            ImprimeDocumento(rd_, [this] { nota(); });
        notas_->Close();
        rd_.Fechar();
    }

protected:
    static TRDprint& componente(void* printer)
    {
        if (!printer)
            throw std::runtime_error("A impressão da nota avulsa precisa do componente de impressão.");
        return *static_cast<TRDprint*>(printer);
    }

    virtual QStringList linhasNotas() const = 0;
    virtual QStringList linhasItens() const = 0;
    virtual bool numeraSempre() const = 0; // the company forms do not read the configuration
    virtual int limite() const = 0;        // item rows of a sheet
    virtual void cabecalho() = 0;
    virtual void item() = 0;
    virtual void rodape() = 0;
    virtual void quebra() = 0; // the sheet left and the header of the next
    // Both halves are needed. contadas_ covers the whole invoice, so one that fits a sheet does
    // not break: with a limit of 13, thirteen one-line items stay on one sheet, while fourteen
    // break after the thirteenth. Once a DE TRANSPORTE line has been printed deslocamento_ is 1,
    // as that line takes a row, and twelve items fit.
    virtual bool quebraDevida() const
    {
        return paginaLinhas_ >= limite() - deslocamento_ && contadas_ > limite();
    }
    virtual void deTransporte() = 0;

    QString texto(const char* campo) const { return de(*notas_, campo); }
    double valor(const char* campo) const { return num(*notas_, campo); }
    QVariant chave() const { return notas_->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value(); }

    // Cuts by position, so the field has to hold bare digits: 12345678000195 gives
    // 12.345.678/0001-95 for type J, and 12345678909 gives 123.456.789-09 otherwise. nota calls it
    // once per invoice and keeps the result in documento_ for the headers of all its sheets.
    QString documento() const
    {
        const QString c = texto("CGC_CLIENTE");
        if (texto("TIPO_PESSOA") == u"J")
            return c.mid(0, 2) + u'.' + c.mid(2, 3) + u'.' + c.mid(5, 3) + u'/' + c.mid(8, 4) + u'-' + c.mid(12, 2);
        return c.mid(0, 3) + u'.' + c.mid(3, 3) + u'.' + c.mid(6, 3) + u'-' + c.mid(9, 2);
    }

    // The formatting is left to a database function, which needs the person type and the state
    // beside the number. Selecting from DUAL yields exactly one row, so the end of the query is
    // not tested.
    QString inscricao() const
    {
        auto q = ConsultaPropria({linhaInscricao()});
        q->ParamByName(QStringLiteral("inscricao"))->SetAsString(texto("INSCRICAO_ESTADUAL_CLIENTE"));
        q->ParamByName(QStringLiteral("tipo_pessoa"))->SetAsString(texto("TIPO_PESSOA"));
        q->ParamByName(QStringLiteral("uf"))->SetAsString(texto("UF_CLIENTE"));
        q->Open();
        return de(*q, "INSCRICAO_ESTADUAL_CLIENTE");
    }
    virtual QString linhaInscricao() const
    {
        return QStringLiteral("Select talvo.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) INSCRICAO_ESTADUAL_CLIENTE From DUAL ");
    }

    // The titles' 2 by 2 grid from `linha`: the first two on the left, the next two on the right.
    void titulos(int linha, const QString& marca)
    {
        auto q = ConsultaPropria(
            {QStringLiteral(" SELECT ") + marca + QStringLiteral(" T.SEQUENCIAL_TITULO_RECEBER,  T.NUMERO_TITULO,   T.DATA_VENCIMENTO,  T.VALOR"),
             QStringLiteral(" FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_FIN.TITULO_RECEBER T "),
             QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER  =  R.SEQUENCIAL_TITULO_RECEBER "),
             QStringLiteral(" AND   R.SEQUENCIAL_NOTA_SAIDA      = :SEQUENCIAL_NOTA_SAIDA "),
             QStringLiteral(" ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO  ")});
        q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetAsFloat(valor("sequencial_nota_saida"));
        q->Open();
        // The remainder picks the row and i < 2 the side: with linha at 17, the first two titles
        // go to rows 17 and 18 from column 2, the next two to the same rows from column 50. The
        // value starts at column 31 on the left and 78 on the right. A fifth title is not printed.
        for (int i = 0; i < 4 && !q->Eof(); ++i, q->Next()) {
            const int l = linha + i % 2;
            const int c = i < 2 ? 2 : 50;
            rd_.Imp(l, c, de(*q, "numero_titulo"));
            rd_.Imp(l, c + 15, de(*q, "Data_Vencimento"));
            rd_.Imp(l, c + (i < 2 ? 29 : 28), AlinhaDireita(format::FormatFloat(kValor, num(*q, "Valor")), 15));
        }
    }

    QString hora() const { return format::TimeToStr(QTime::currentTime()); }

    void estrela(int linha, int coluna, int n) { rd_.Imp(linha, coluna, QString(n, u'*')); }

    // The sum already includes the item being printed, because each item method adds its value
    // before printing. A break in the middle of a description therefore carries a value whose
    // cells stay on the sheet being left.
    void aTransportar()
    {
        transporta_ = true;
        rd_.Imp(linha_, 28, QStringLiteral("A TRANSPORTAR....    ") + format::FormatFloat(QStringLiteral("##,###,##0.00"), soma_));
    }

    // The break check at the points the item loop calls it.
    void verificaQuebraPagina()
    {
        // Every due break opens a sheet: counted before the description pieces, a page
        // budget runs out while lines are left, and they would then print over the totals.
        if (quebraDevida()) {
            // Has to come before quebra, which changes both the sheet and linha_.
            aTransportar();
            quebra();
            paginaLinhas_ = 0;
        }
        // After a break quebra has put linha_ on the new sheet's first item row, so the carried
        // sum prints there and deTransporte moves the cursor down one. The flag is cleared only
        // when the line is printed; a sum of zero prints none.
        if (transporta_ && soma_ > 0) {
            deTransporte();
            deslocamento_ = 1;
            transporta_ = false;
        }
    }

    // A piece of the observation below the item: counted on the sheet, checked, printed.
    void pedacoObservacao(int& linha, int coluna, const QString& pedaco)
    {
        // The parameter has to stay a reference to the member that holds the row: a break inside
        // the check resets that member, and the piece then prints at its new position on the new
        // sheet.
        ++paginaLinhas_;
        verificaQuebraPagina();
        rd_.ImpF(linha, coluna, pedaco, comp17);
        ++linha;
    }
    void observacao(int& linha, int coluna, const QString& o, const QString& impresso)
    {
        // Leaves the item's last row first; each piece then moves on by itself, so the cursor ends
        // on the next free row. The length of o decides the rows and impresso is what prints: 120
        // characters make pieces of 55 and 65. The threshold of 55 is the one nota uses when it
        // counts ahead, so the two go together. Nothing past character 155 is printed.
        ++linha;
        if (o.size() <= 55) {
            pedacoObservacao(linha, coluna, impresso);
            return;
        }
        pedacoObservacao(linha, coluna, impresso.left(55));
        pedacoObservacao(linha, coluna, impresso.mid(55, 100));
    }

    // The description's further pieces of `largura` after the first, up to `ate` characters.
    void pedacosDescricao(const QString& d, int coluna, int largura, int ate)
    {
        // Each piece is counted and checked before it is printed, so the one that reaches the
        // limit can open the next sheet. contadas_ grows here because nota's count ahead leaves
        // these rows out. With 36 and 180, a description of 80 characters adds pieces from 36 and
        // 72, and a longer one stops after four further pieces.
        for (int inicio = largura; inicio < ate && d.size() > inicio; inicio += largura) {
            ++linha_;
            ++paginaLinhas_;
            ++contadas_;
            verificaQuebraPagina();
            rd_.Imp(linha_, coluna, d.mid(inicio, largura));
        }
    }

    void corpo(int linha, int coluna, bool semAcentos)
    {
        const QString b = frame::JuntaLinhas(texto("OBSERVACOES_CORPO"));
        // The first pass runs even for an empty text. 200 characters give pieces from 0, 90 and
        // 180, as 200 is not over 270; text past 360 is left out.
        for (int i = 0; i < 4 && (i == 0 || b.size() > 90 * i); ++i) {
            const QString pedaco = b.size() <= 90 ? b : b.mid(90 * i, 90);
            rd_.Imp(linha + i, coluna, semAcentos ? ra(pedaco) : pedaco);
        }
    }

    // The order matters. numera comes first so that a new number is committed before anything is
    // printed. A pass over the items then gathers the line count for the break check and the lote_
    // flag for the footer, and First goes back for the print itself. documento_ has to be set
    // before cabecalho, which prints it. marca comes before ProximaNota because it reads the
    // invoice under the cursor.
    void nota()
    {
        contadas_ = 0;
        paginaLinhas_ = 0;
        soma_ = 0;
        deslocamento_ = 0;
        lote_ = false;
        const bool impressa = texto("situacao") == u"I";
        numera(impressa);
        itens_ = ConsultaPropria(linhasItens());
        itens_->ParamByName(QStringLiteral("SEQ_NOTA"))->SetValue(chave());
        itens_->Open();
        for (; !itens_->Eof(); itens_->Next()) {
            // An item counts one line, one more for an observation and another when that is over
            // 55 characters: an observation of 80 characters makes the item count three.
            ++contadas_;
            if (!nulo(*itens_, "OBSERVACAO")) {
                ++contadas_;
                if (de(*itens_, "OBSERVACAO").size() > 55)
                    ++contadas_;
            }
            if (de(*itens_, "UTILIZA_LOTE_VALIDADE") == u"S")
                lote_ = true;
        }
        itens_->First();
        documento_ = documento();
        cabecalho();
        inicioItens();
        while (!itens_->Eof()) {
            item();
            itens_->Next();
            verificaQuebraPagina();
        }
        rodape();
        if (!impressa)
            marca();
        ProximaNota();
    }
    virtual void inicioItens() = 0;

    // The sheet is changed only when another invoice follows, so the last one does not add an
    // empty page.
    void ProximaNota()
    {
        notas_->Next();
        if (!notas_->Eof())
            rd_.Novapagina();
    }

    virtual QString marcaPrg() const { return {}; }

    // The number under the counter's lock, stored with the invoice and committed before
    // the sheets are composed; the lock is never held while they are.
    void numera(bool impressa)
    {
        // The stored number stands unless a new one is drawn. An invoice already printed keeps it,
        // and so does the plant's form unless controla_formulario is set to exactly 0: a missing
        // setting draws nothing.
        numero_ = valor("NOTA_SAIDA");
        if (impressa)
            return;
        if (!numeraSempre()) {
            const QVariant controla = frame::ValorConfiguracao(QStringLiteral("controla_formulario"));
            if (controla.isNull() || controla.toDouble() != 0)
                return;
        }
        db::Database& banco = frame::Data_Base();
        try {
            NumeroAvulsa sorteio(banco);
            numero_ = PulaSeisZeros(sorteio.proximo(notas_->FieldByName(QStringLiteral("Codigo_Empresa"))->AsFloat()));
            const QString m = marcaPrg();
            auto q = ConsultaPropria({
                QStringLiteral(" BEGIN  "),
                QStringLiteral(" UPDATE ") + m + QStringLiteral("TALVO_MAT.NOTA_SAIDA  "),
                QStringLiteral("        SET SITUACAO = 'I', "),
                QStringLiteral("            UF = :UF, "),
                QStringLiteral("        NOTA_SAIDA = :nota "),
                QStringLiteral("  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; "),
                QStringLiteral("  FOR REG IN (SELECT ") + m + QStringLiteral("R.SEQUENCIAL_TITULO_RECEBER,  "),
                QStringLiteral("                     TO_CHAR(:nota)||SUBSTR(T.NUMERO_TITULO,TALVO.POS(T.NUMERO_TITULO,'-'),LENGTH(T.NUMERO_TITULO)) NUMERO_TITULO "),
                QStringLiteral("                FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R,                "),
                QStringLiteral("                     TALVO_FIN.TITULO_RECEBER T                                "),
                QStringLiteral("               WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER "),
                QStringLiteral("                 AND R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) LOOP "),
                QStringLiteral("              UPDATE TALVO_FIN.TITULO_RECEBER                                   "),
                QStringLiteral("                 SET NUMERO_TITULO = REG.NUMERO_TITULO                          "),
                QStringLiteral("               WHERE SEQUENCIAL_TITULO_RECEBER = REG.SEQUENCIAL_TITULO_RECEBER; "),
                QStringLiteral("   END LOOP;                           "),
                QStringLiteral(" UPDATE ") + m + QStringLiteral("TALVO_MAT.NOTA_SAIDA_SEQUENCIA "),
                QStringLiteral("    SET SEQUENCIA_NOTA = :nota     "),
                QStringLiteral("  WHERE CODIGO_EMPRESA = :empresa; "),
                QStringLiteral(" END;          "),
            });
            q->ParamByName(QStringLiteral("nota"))->SetAsFloat(numero_);
            q->ParamByName(QStringLiteral("empresa"))->SetAsFloat(valor("codigo_empresa"));
            q->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetAsFloat(valor("sequencial_nota_saida"));
            q->ParamByName(QStringLiteral("UF"))->SetAsString(texto("uf_cliente"));
            q->ExecSQL();
            if (banco.InTransaction())
                banco.Commit();
        } catch (...) {
            // The error is passed on after the rollback, so nota stops before the header and no
            // sheet is composed with a number that was not stored.
            if (banco.InTransaction())
                banco.Rollback();
            throw;
        }
    }

    // Runs for each invoice that was not marked when read, even one numera has just set to I; for
    // an invoice that kept its stored number it is the only mark. The block commits by itself, so
    // the status holds even if a later invoice of the job fails.
    void marca()
    {
        auto q = ConsultaPropria({QStringLiteral(" BEGIN  "), QStringLiteral(" UPDATE ") + marcaPrg() + QStringLiteral("TALVO_MAT.NOTA_SAIDA  "),
                                  QStringLiteral("        SET SITUACAO = 'I' "),
                                  QStringLiteral("  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; "),
                                  QStringLiteral(" COMMIT;       "), QStringLiteral(" END;          ")});
        q->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetAsFloat(valor("sequencial_nota_saida"));
        q->ExecSQL();
    }

    // The invoice number as the foot of a sheet left shows it: its last six digits.
    QString numeroRodape() const
    {
        // 1234567 shows as 234567, and the integer conversion drops a fraction. Shorter numbers
        // are not padded here, while numeroCabecalho fills up to six digits, 123 becoming 000123.
        const QString n = QString::number(qint64(numero_));
        return n.size() <= 6 ? n : n.right(6);
    }
    QString numeroCabecalho() const { return format::FormatFloat(QStringLiteral("000000"), numero_); }

    TRDprint& rd_;
    std::unique_ptr<db::Query> notas_, itens_;
    // contadas_ is the line count of the whole invoice, unlike paginaLinhas_, which covers the
    // current sheet. soma_ runs on across breaks and is reset per invoice.
    double numero_ = 0, contadas_ = 0, soma_ = 0;
    // linha_ is the row the next item line prints on. deslocamento_ is 0 until a DE TRANSPORTE
    // line has been printed, then 1 for the rest of the invoice.
    int linha_ = 0, paginaLinhas_ = 0, deslocamento_ = 0;
    bool transporta_ = false, lote_ = false;
    QString documento_;
};

// The main query, in the plant's form or the company forms'.
QStringList LinhasNotasQuebral(bool principal, bool iss)
{
    const QString m = principal ? QStringLiteral("/*PRG #6418*/ ") : QString();
    // An invoice tied to a rural property takes address, registration, postcode, city and state
    // from it and leaves the district blank; otherwise they come from the entity, whose
    // registration, phone, postcode and state are emptied for EX. In the METODO_C case TRANSLATE
    // drops points, hyphens and slashes, which have no counterpart in its second list, so that
    // documento can cut by position.
    QStringList l{
        QStringLiteral("SELECT ") + m + QStringLiteral("NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, "),
        QStringLiteral(" NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_PEDIDO, NOTA_SAIDA.SERIE, NOTA_SAIDA.DATA_SAIDA,"),
        QStringLiteral(" NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.FRETE,"),
        QStringLiteral(" NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.OBSERVACOES_ADICIONAIS,"),
        QStringLiteral(" NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA, NOTA_SAIDA.SITUACAO,"),
        QStringLiteral(" NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO, NOTA_SAIDA.CODIGO_EMPRESA, NOTA_SAIDA.PLACA_VEICULO,"),
        QStringLiteral(" DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2') TIPO_FRETE,"),
        QStringLiteral(" ENTIDADE.NOME NOME_CLIENTE, CLIENTE.TIPO_PESSOA, CLIENTE.CODIGO_CLIENTE,"),
        principal ? QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL,NULL,ENTIDADE.ENDERECO ||' '|| ENTIDADE.NUMERO,PROPRIEDADE_RURAL.NOME||'-'||PROPRIEDADE_RURAL.ENDERECO ) ENDERECO_CLIENTE,")
                  : QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL,NULL,ENTIDADE.ENDERECO ||' '|| ENTIDADE.NUMERO, PROPRIEDADE_RURAL.ENDERECO) ENDERECO_CLIENTE,"),
        QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL,NULL,ENTIDADE.BAIRRO, '') BAIRRO_CLIENTE,"),
        QStringLiteral(" (CASE WHEN CONFIG_TALVO.CALCULO_FATURAMENTO IN ('METODO_C')"),
        QStringLiteral("       THEN DECODE(ENTIDADE.UF,'EX','',TRANSLATE(ENTIDADE.CPF_CNPJ,'0123456789.-/','0123456789'))"),
        QStringLiteral("       ELSE DECODE(CLIENTE.UF,'EX','',CLIENTE.CGC) END) CGC_CLIENTE,"),
        QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL,NULL, DECODE(ENTIDADE.UF,'EX','',ENTIDADE.RG_INSCRICAO), PROPRIEDADE_RURAL.INSCRICAO_ESTADUAL)  INSCRICAO_ESTADUAL_CLIENTE,"),
        QStringLiteral(" DECODE(ENTIDADE.UF,'EX','',ENTIDADE.FONE) FONE_CLIENTE,"),
        // The entity keeps its city as a code.
        QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL,NULL,(SELECT CE.DESCRICAO FROM TALVO_FIN.CIDADE CE WHERE CE.ID_CIDADE = ENTIDADE.ID_CIDADE), C.DESCRICAO) CIDADE_CLIENTE,"),
        QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL,NULL, DECODE(ENTIDADE.UF,'EX','',ENTIDADE.CEP), PROPRIEDADE_RURAL.CEP)  CEP_CLIENTE,"),
        QStringLiteral(" DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL,NULL,DECODE(ENTIDADE.UF,'EX','',ENTIDADE.UF), C.UF)  UF_CLIENTE,"),
        QStringLiteral(" (CASE WHEN (TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA IS NULL) THEN 'O PROPRIO' ELSE TRANSPORTADORA.RAZAO_SOCIAL END) RAZAO_SOCIAL_TRANSPORTADORA,"),
        QStringLiteral(" TRANSPORTADORA.ENDERECO ||' '|| TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,"),
        QStringLiteral(" TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,"),
        QStringLiteral(" TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,"),
        QStringLiteral(" TALVO_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral(" TALVO_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,"),
        QStringLiteral(" TALVO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,"),
        QStringLiteral(" TALVO_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,"),
    };
    // VALOR_ISS exists only when iss is true. The company-3 footer reads it by name, so that
    // form's linhasNotas has to ask for it.
    if (iss)
        l << QStringLiteral(" (SELECT SUM(VALOR_TOTAL * (ISS/100)) FROM TALVO_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_ISS, ");
    // The IPI falls back to the stored value when the function gives 0. The lines from WHERE on
    // have no leading blank and rely on being joined with a separator. CONFIG_TALVO has no join
    // condition, so it has to hold a single row: each further one would repeat the invoices. An
    // invoice without an order category is dropped; one without carrier, client type, rural
    // property or entity is kept.
    l << QStringLiteral(" DECODE(TALVO_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA),0,NOTA_SAIDA.VALOR_IPI,TALVO_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)) VALOR_TOTAL_IPI")
      << QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA, TALVO_FIN.CLIENTE, TALVO_VEN.TRANSPORTADORA, TALVO_VEN.CATEGORIA_PEDIDO,")
      << QStringLiteral("       TALVO.CONFIG_TALVO, TALVO_VEN.ENTIDADE, TALVO_FIN.TIPO_CLIENTE, TALVO_AGR.PROPRIEDADE_RURAL,")
      << QStringLiteral("       TALVO_FIN.CEP CEP, TALVO_FIN.CIDADE C")
      << QStringLiteral("WHERE CLIENTE.CODIGO_CLIENTE =  NOTA_SAIDA.CODIGO_CLIENTE")
      << QStringLiteral("AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA")
      << QStringLiteral("AND CLIENTE.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE (+)")
      << QStringLiteral("AND NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO = CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO")
      << QStringLiteral("AND NOTA_SAIDA.ID_PROPRIEDADE_RURAL = PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL(+)")
      << QStringLiteral("AND CLIENTE.ID_ENTIDADE = ENTIDADE.ID_ENTIDADE (+)")
      << QStringLiteral("AND PROPRIEDADE_RURAL.CEP = CEP.CEP(+)")
      << QStringLiteral("AND CEP.CODIGO_CIDADE = C.ID_CIDADE(+)")
      << QStringLiteral("AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)")
      << QStringLiteral("AND NOTA_SAIDA.ORIGEM = 'M'");
    return l;
}

// The plant's own form.
class NotaQuebralPrincipal : public NotaQuebral {
public:
    using NotaQuebral::NotaQuebral;

protected:
    QString marcaPrg() const override { return QStringLiteral("/*PRG #6418*/ "); }
    QStringList linhasNotas() const override { return LinhasNotasQuebral(true, false); }
    QStringList linhasItens() const override
    {
        return {QStringLiteral(" SELECT /*PRG #6418*/ "),
                QStringLiteral("   NS.CODIGO_PRODUTO, NS.DESCRICAO, DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE, NS.PESO,"),
                QStringLiteral("   (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,"),
                QStringLiteral("   NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA,"),
                QStringLiteral("   P.OBSERVACAO, M.UTILIZA_LOTE_VALIDADE, L.DESCRICAO NOME_LINHA"),
                QStringLiteral(" FROM TALVO_MAT.ITEM_NOTA_SERVICO NS,"),
                QStringLiteral("      TALVO_VEN.PRODUTO P,"),
                QStringLiteral("      TALVO_MAT.V_MATERIAL M,"),
                QStringLiteral("      TALVO_VEN.LINHA L"),
                QStringLiteral("WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
                QStringLiteral("  AND P.Codigo_Produto(+)      = NS.Codigo_Produto"),
                QStringLiteral("  AND P.Codigo_Material     = M.Codigo_Material (+)"),
                QStringLiteral("  AND P.SEQUENCIAL_LINHA    = L.SEQUENCIAL_LINHA (+)"),
                QStringLiteral("ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO")};
    }
    QString linhaInscricao() const override
    {
        return QStringLiteral("Select /*PRG #6418*/ talvo.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) INSCRICAO_ESTADUAL_CLIENTE From DUAL ");
    }
    bool numeraSempre() const override { return false; }
    // Rows 22 to 34 hold thirteen lines, which leaves row 35 for the A TRANSPORTAR text, just
    // above the observation at 36. On a further sheet DE TRANSPORTE takes row 22 and twelve lines
    // go to rows 23 to 34.
    int limite() const override { return 13; }
    virtual int alto() const { return 0; } // rows the company-3 form sits higher

    // Serves the first sheet only: the state registration and the titles are printed here and not
    // in continuacao. With alto at 1 the rows move up by one, so the titles start at 16 instead of
    // 17; only then is the time printed, on the registration's row 13.
    void cabecalho() override
    {
        const int a = alto();
        rd_.Imp(2 - a, 63, QStringLiteral("XX"));
        rd_.Imp(7 - a, 1, natureza(texto("DESCRICAO_NATUREZA_OPERACAO").left(25)));
        rd_.Imp(7 - a, 33, texto("CODIGO_NATUREZA_OPERACAO"));
        cliente();
        rd_.Imp(14 - a, 63, inscricao());
        if (a)
            rd_.Imp(13, 85, hora());
        titulos(17 - a, marcaPrg());
    }
    // natureza, nome and colunaData let the company-3 form strip accents and shift the date column
    // while the printing code stays shared.
    virtual QString natureza(const QString& t) const { return t; }
    virtual QString nome(const char* campo) const { return texto(campo); }
    virtual int colunaData() const { return 86; }

    // Rows 10 to 14 of the client, on the first sheet and again on every further one.
    void cliente()
    {
        const int a = alto();
        rd_.Imp(10 - a, 2, nome("NOME_CLIENTE"));
        rd_.Imp(10 - a, 63, documento_);
        rd_.Imp(10 - a, colunaData(), texto("DATA_EMISSAO"));
        rd_.Imp(12 - a, 2, nome("ENDERECO_CLIENTE"));
        rd_.Imp(12 - a, 48, nome("BAIRRO_CLIENTE"));
        rd_.Imp(12 - a, 73, texto("CEP_CLIENTE"));
        rd_.Imp(12 - a, colunaData(), texto("DATA_SAIDA"));
        rd_.Imp(14 - a, 2, nome("CIDADE_CLIENTE"));
        rd_.Imp(14 - a, 45, texto("FONE_CLIENTE"));
        rd_.Imp(14 - a, 59, texto("UF_CLIENTE"));
    }

    // Header of each further sheet. It repeats the client, adds the number padded to six digits
    // and fits operation code and description together into 25 characters. It runs no query,
    // unlike cabecalho.
    void continuacao()
    {
        const int a = alto();
        rd_.Imp(2 - a, 63, QStringLiteral("XX"));
        rd_.Imp(2 - a, 86, numeroCabecalho());
        rd_.Imp(7 - a, 1, (texto("CODIGO_NATUREZA_OPERACAO") + u'-' + texto("DESCRICAO_NATUREZA_OPERACAO")).left(25));
        rd_.Imp(7 - a, 33, texto("CODIGO_NATUREZA_OPERACAO"));
        cliente();
    }

    void inicioItens() override { linha_ = 22; }

    // The cells of a product's row, the description after them.
    void celulasProduto()
    {
        const db::Query& i = *itens_;
        // An item may have no product code, as the outer join to PRODUTO allows; its cell then
        // stays empty.
        if (!nulo(i, "CODIGO_PRODUTO"))
            rd_.Imp(linha_, 1, AlinhaDireita(format::FormatFloat(QStringLiteral("#####"), num(i, "CODIGO_PRODUTO")), 5));
        rd_.Imp(linha_, 48, de(i, "CODIGO_SITUACAO_TRIBUTARIA"));
        rd_.Imp(linha_, 52, de(i, "CODIGO_UNIDADE_MEDIDA").left(3));
        rd_.Imp(linha_, 53, AlinhaDireita(format::FormatFloat(QStringLiteral("00#.###"), num(i, "QUANTIDADE")), 7));
        rd_.Imp(linha_, 65, AlinhaDireita(format::FormatFloat(QStringLiteral("###,##0.0000"), num(i, "VALOR_UNITARIO")), 8));
        rd_.Imp(linha_, 79, AlinhaDireita(format::FormatFloat(kValor, num(i, "VALOR_TOTAL")), 10));
        rd_.Imp(linha_, 94, format::FormatFloat(QStringLiteral("#0"), num(i, "ICMS")));
    }
    // Has to run after celulasProduto: the further pieces can open a new sheet and move linha_,
    // and the cells belong on the row where the description starts.
    void descricaoProduto()
    {
        const QString d = frame::JuntaLinhas(ra(de(*itens_, "DESCRICAO")));
        rd_.Imp(linha_, 7, d.left(36));
        pedacosDescricao(d, 7, 36, 180);
    }

    void item() override
    {
        soma_ += num(*itens_, "VALOR_TOTAL");
        ++paginaLinhas_;
        celulasProduto();
        descricaoProduto();
        if (nulo(*itens_, "OBSERVACAO")) {
            ++linha_;
            return;
        }
        const QString o = de(*itens_, "OBSERVACAO");
        observacao(linha_, 7, o, o);
    }

    // The totals boxes of the sheet being left are starred before Novapagina, since the amounts
    // appear only on the last sheet. The override sets linha_ for the new sheet; paginaLinhas_ is
    // reset by verificaQuebraPagina after it returns.
    void quebra() override
    {
        estrelas();
        rd_.Imp(63, 5, numeroRodape());
        rd_.Novapagina();
        continuacao();
        linha_ = 22;
    }

    // These are the cells totais fills, at the same rows and columns. A cell moved in one has to
    // be moved in the other, or the stars of a broken invoice fall outside its boxes.
    void estrelas()
    {
        const int a = alto();
        for (int linha : {42, 44})
            for (int coluna : {8, 24, 50, 70, 82})
                estrela(linha - a, coluna, 6);
        estrela(47 - a, 4, 16);
        estrela(47 - a, 58, 3);
        estrela(47 - a, 60, 8);
        estrela(47 - a, 75, 3);
        estrela(49 - a, 4, 16);
        estrela(49 - a, 48, 16);
        estrela(49 - a, 71, 3);
        estrela(49 - a, 75, 9);
        estrela(51 - a, 10, 3);
        estrela(51 - a, 20, 5);
        estrela(51 - a, 72, 7);
        estrela(51 - a, 85, 7);
    }

    void deTransporte() override
    {
        rd_.Imp(linha_, 1, QStringLiteral("DE TRANSPORTE ..... ") + format::FormatFloat(kValor, soma_));
        ++linha_;
    }

    // The two sums come from the caller because the forms differ: the plant's form passes the
    // invoice's stored product total and grand total, the company-3 form its own sum of products
    // and TOTAL_PRODUTOS. Three cells print 0,00 as fixed text whatever the invoice holds.
    void totais(double produtos, double total)
    {
        const int a = alto();
        const auto v = [](double x) { return format::FormatFloat(kValor, x); };
        rd_.Imp(42 - a, 8, v(valor("BASE_ICMS")));
        rd_.Imp(42 - a, 24, v(valor("IMPOSTO_ICMS")));
        rd_.Imp(42 - a, 50, QStringLiteral("0,00"));
        rd_.Imp(42 - a, 70, QStringLiteral("0,00"));
        rd_.Imp(42 - a, 82, v(produtos));
        rd_.Imp(44 - a, 8, v(valor("frete")));
        rd_.Imp(44 - a, 24, QStringLiteral("0,00"));
        rd_.Imp(44 - a, 50, v(valor("despesas_acessorias")));
        rd_.Imp(44 - a, 70, v(valor("VALOR_TOTAL_IPI")));
        rd_.Imp(44 - a, 82, v(total));
        rd_.Imp(47 - a, 4, nome("razao_social_transportadora"));
        rd_.Imp(47 - a, 58, texto("tipo_frete"));
        rd_.Imp(47 - a, 60, texto("PLACA_VEICULO"));
        rd_.Imp(47 - a, 75, texto("cgc_transportadora"));
        rd_.Imp(49 - a, 4, nome("endereco_transportadora"));
        rd_.Imp(49 - a, 48, nome("cidade_transportadora"));
        rd_.Imp(49 - a, 71, texto("uf_transportadora"));
        rd_.Imp(49 - a, 75, texto("inscricao_estadual_transp"));
        rd_.Imp(51 - a, 10, texto("quantidade_volumes"));
        rd_.Imp(51 - a, 20, texto("especie_volumes"));
        rd_.Imp(51 - a, 72, format::FormatFloat(QStringLiteral("###.000"), valor("peso_bruto")));
        rd_.Imp(51 - a, 85, format::FormatFloat(QStringLiteral("###.000"), valor("peso_liquido")));
    }

    void rodape() override
    {
        corpo(36, 7, false);
        totais(valor("total_produtos"), valor("valor_total"));
        // One item with UTILIZA_LOTE_VALIDADE at S is enough to print the packing statement. It
        // starts at row 54, where the additional observations would go, so they are left out.
        if (lote_) {
            rd_.ImpF(54, 2, DeclaracaoEmbalagemQuebral(), comp17);
            return;
        }
        if (nulo(*notas_, "OBSERVACOES_ADICIONAIS"))
            return;
        const QString a = frame::JuntaLinhas(texto("OBSERVACOES_ADICIONAIS"));
        // Up to 42 characters go on one row through Imp; a longer text switches to comp12 and
        // takes up to four rows. 100 characters become 42, 42 and 16 on rows 54 to 56, and
        // anything past 168 is left out.
        if (a.size() <= 42) {
            rd_.Imp(54, 1, a);
            return;
        }
        for (int i = 0; i < 4 && a.size() > 42 * i; ++i)
            rd_.ImpF(54 + i, 1, a.mid(42 * i, 42), comp12);
    }
};

// Company 3: the plant's form one row higher, services in rows 33 to 37 beside the
// products, the ISS and service boxes, and the tax-retention block.
class NotaQuebralEmpresa3 : public NotaQuebralPrincipal {
public:
    using NotaQuebralPrincipal::NotaQuebralPrincipal;

protected:
    QString marcaPrg() const override { return {}; }
    QStringList linhasNotas() const override { return LinhasNotasQuebral(false, true); }
    // TIPO is selected because item chooses the print area by it, and it leads the ordering so
    // that products (P) come before services (S).
    QStringList linhasItens() const override
    {
        return {QStringLiteral(" SELECT"),
                QStringLiteral("   NS.CODIGO_PRODUTO, NS.DESCRICAO, DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE, NS.PESO,"),
                QStringLiteral("   (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,"),
                QStringLiteral("   NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA,"),
                QStringLiteral("    NS.TIPO, "),
                QStringLiteral("   P.OBSERVACAO, M.UTILIZA_LOTE_VALIDADE, L.DESCRICAO NOME_LINHA"),
                QStringLiteral(" FROM TALVO_MAT.ITEM_NOTA_SERVICO NS, TALVO_VEN.PRODUTO P, TALVO_MAT.V_MATERIAL M, TALVO_VEN.LINHA L"),
                QStringLiteral("WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
                QStringLiteral("  AND ns.codigo_produto  = p.codigo_produto(+)"),
                QStringLiteral("  AND p.codigo_material  = m.codigo_material(+)"),
                QStringLiteral("  AND p.sequencial_linha = l.sequencial_linha(+)"),
                QStringLiteral("ORDER BY TIPO, SEQUENCIAL_ITEM_NOTA_SERVICO")};
    }
    QString linhaInscricao() const override { return NotaQuebral::linhaInscricao(); }
    bool numeraSempre() const override { return true; }
    // Eight lines from row 21 end at row 28, as this form's observation starts at 29.
    int limite() const override { return 8; }
    int alto() const override { return 1; }
    QString natureza(const QString& t) const override { return ra(t); }
    QString nome(const char* campo) const override
    {
        // The carrier's address lines and the client's rows print without accents.
        static const QStringList semAcentos{QStringLiteral("NOME_CLIENTE"), QStringLiteral("ENDERECO_CLIENTE"),
                                            QStringLiteral("BAIRRO_CLIENTE"), QStringLiteral("CIDADE_CLIENTE"),
                                            QStringLiteral("razao_social_transportadora"),
                                            QStringLiteral("endereco_transportadora"), QStringLiteral("cidade_transportadora")};
        const QString t = texto(campo);
        // The lookup is case-sensitive and compares the name as the caller wrote it. A call to
        // nome has to use the spelling of this list, lower case for the carrier's fields, or the
        // text keeps its accents.
        return semAcentos.contains(QString::fromLatin1(campo)) ? ra(t) : t;
    }
    int colunaData() const override { return 85; }

    // Services have a limit of their own: once their cursor has passed row 37 the sheet is left,
    // even when the product lines alone would not call for it.
    bool quebraDevida() const override { return NotaQuebral::quebraDevida() || servico_ > 37; }

    // Called once per invoice, so the separate product and service sums start again here, while
    // nota resets soma_, which covers both.
    void inicioItens() override
    {
        linha_ = 21;
        servico_ = 33;
        produtos_ = 0;
        servicos_ = 0;
    }

    // soma_ takes in each item for the carried total, while produtos_ and servicos_ split the
    // value for the footer. A service description of up to 68 characters takes one row; a longer
    // one takes three, cut at 68 and 136, so 100 characters give 68, 32 and an empty row.
    void item() override
    {
        const db::Query& i = *itens_;
        soma_ += num(i, "VALOR_TOTAL");
        const QString tipo = de(i, "TIPO");
        if (tipo == u"P") {
            ++paginaLinhas_;
            celulasProduto();
            produtos_ += num(i, "VALOR_TOTAL");
            descricaoProduto();
        } else if (tipo == u"S") {
            const QString d = frame::JuntaLinhas(de(i, "DESCRICAO"));
            if (d.size() <= 68) {
                rd_.Imp(servico_, 2, d);
            } else {
                const QString s = ra(d);
                rd_.Imp(servico_, 2, s.left(68));
                ++servico_;
                rd_.Imp(servico_, 2, s.mid(68, 68));
                ++servico_;
                rd_.Imp(servico_, 2, s.mid(136, 200));
            }
            servicos_ += num(i, "VALOR_TOTAL");
        }
        const bool produto = tipo == u"P";
        if (nulo(i, "OBSERVACAO")) {
            // The conditional yields the member itself, not a copy, so the increment moves the
            // cursor of the area the item belongs to. The call of observacao below depends on the
            // same thing to follow a break.
            ++(produto ? linha_ : servico_);
            return;
        }
        const QString o = ra(de(i, "OBSERVACAO"));
        // Another item's observation takes its own rows in the service area: in the item
        // grid the next service would print over its last rows.
        observacao(produto ? linha_ : servico_, 7, o, o);
    }

    // servico_ restarts at 34, not 33, and deTransporte moves it on to 35, so a further sheet with
    // a carried sum has rows 35 to 37 for services.
    void quebra() override
    {
        estrela(35, 82, 5);
        estrela(37, 82, 5);
        estrelas();
        rd_.Imp(62, 5, numeroRodape());
        rd_.Novapagina();
        continuacao();
        linha_ = 21;
        servico_ = 34;
    }

    void deTransporte() override
    {
        NotaQuebralPrincipal::deTransporte();
        ++servico_;
    }

    // The observation goes to rows 29 to 32, above the service area, cut as in corpo. The products
    // box gets the sum of the P items alone, the services' sum has its box at row 38, and the
    // total box shows TOTAL_PRODUTOS.
    void rodape() override
    {
        const QString b = frame::JuntaLinhas(texto("OBSERVACOES_CORPO"));
        for (int i = 0; i < 4 && (i == 0 || b.size() > 90 * i); ++i)
            rd_.Imp(29 + i, 7, ra(b.size() <= 90 ? b : b.mid(90 * i, 90)));
        rd_.Imp(36, 82, format::FormatFloat(kValor, valor("VALOR_ISS")));
        rd_.Imp(38, 82, format::FormatFloat(kValor, servicos_));
        totais(produtos_, valor("TOTAL_PRODUTOS"));
        retencao();
    }

    // Grouping by tax description and rate prints several entries of one tax at the same rate as a
    // single line with their sum. Tax types 1, 2 and 11 are left out; if nothing else remains, the
    // title is not printed either.
    void retencao()
    {
        auto q = ConsultaPropria({QStringLiteral("SELECT I.DESCRICAO, T.ALIQUOTA,                        "),
                                  QStringLiteral("       SUM(T.IMPOSTO_DEBITADO) IMPOSTO_DEBITADO        "),
                                  QStringLiteral("  FROM TALVO_FIS.TRIBUTACAO_SAIDA T,                   "),
                                  QStringLiteral("       TALVO_FIS.TIPO_IMPOSTO I                        "),
                                  QStringLiteral(" WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA      "),
                                  QStringLiteral("   AND T.CODIGO_TIPO_IMPOSTO   = I.CODIGO_TIPO_IMPOSTO "),
                                  QStringLiteral("   AND I.CODIGO_TIPO_IMPOSTO NOT IN (1,2,11)           "),
                                  QStringLiteral("GROUP BY I.DESCRICAO, T.ALIQUOTA                       ")});
        q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA"))->SetValue(chave());
        q->Open();
        if (!q->Eof())
            rd_.Imp(53, 2, QStringLiteral("RETENCAO CONFORME LEI 10833/2003"));
        for (int linha = 54; !q->Eof(); q->Next(), ++linha) {
            rd_.Imp(linha, 2, de(*q, "DESCRICAO"));
            rd_.Imp(linha, 14, format::FormatFloat(QStringLiteral("##0.00%"), num(*q, "ALIQUOTA")));
            rd_.Imp(linha, 22, AlinhaDireita(format::FormatFloat(kValor, num(*q, "IMPOSTO_DEBITADO")), 10));
        }
        q->Close();
    }

    int servico_ = 33;
    double produtos_ = 0, servicos_ = 0;
};

// Company 7: a form of its own, nineteen item rows from row 18, no titles and no number.
class NotaQuebralEmpresa7 : public NotaQuebral {
public:
    using NotaQuebral::NotaQuebral;

protected:
    QStringList linhasNotas() const override { return LinhasNotasQuebral(false, false); }
    QStringList linhasItens() const override
    {
        return {QStringLiteral(" SELECT"),
                QStringLiteral("   NS.CODIGO_PRODUTO, NS.DESCRICAO, DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE, NS.PESO,"),
                QStringLiteral("   (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,"),
                QStringLiteral("   NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA,"),
                QStringLiteral("   P.OBSERVACAO, M.UTILIZA_LOTE_VALIDADE, L.DESCRICAO NOME_LINHA"),
                QStringLiteral(" FROM TALVO_MAT.ITEM_NOTA_SERVICO NS, TALVO_VEN.PRODUTO P, TALVO_MAT.V_MATERIAL M, TALVO_VEN.LINHA L"),
                QStringLiteral("WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
                QStringLiteral("  AND ns.codigo_produto  = p.codigo_produto(+)"),
                QStringLiteral("  AND p.codigo_material  = m.codigo_material(+)"),
                QStringLiteral("  AND p.sequencial_linha = l.sequencial_linha(+)"),
                QStringLiteral("ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO")};
    }
    bool numeraSempre() const override { return true; }
    // Rows 18 to 36 hold nineteen lines, row 37 is left for A TRANSPORTAR, and the observation
    // starts at 38.
    int limite() const override { return 19; }

    // Serves all the sheets: quebra calls it again, so the registration is queried and the clock
    // read anew for each one.
    void cabecalho() override
    {
        rd_.Imp(8, 2, ra(texto("DESCRICAO_NATUREZA_OPERACAO").left(25)));
        rd_.Imp(8, 30, texto("CODIGO_NATUREZA_OPERACAO"));
        rd_.Imp(11, 2, ra(texto("NOME_CLIENTE")));
        rd_.Imp(11, 62, documento_);
        rd_.Imp(11, 85, texto("DATA_EMISSAO"));
        rd_.Imp(13, 2, ra(texto("ENDERECO_CLIENTE")));
        rd_.Imp(13, 53, ra(texto("BAIRRO_CLIENTE")));
        rd_.Imp(13, 71, texto("CEP_CLIENTE"));
        rd_.Imp(13, 85, texto("DATA_SAIDA"));
        rd_.Imp(15, 2, ra(texto("CIDADE_CLIENTE")));
        rd_.Imp(15, 39, texto("FONE_CLIENTE"));
        rd_.Imp(15, 58, texto("UF_CLIENTE"));
        rd_.Imp(15, 63, inscricao());
        rd_.Imp(15, 86, hora());
    }

    void inicioItens() override { linha_ = 18; }

    // The cells are printed before the description because its further pieces can open a new sheet
    // and move linha_. At 40 characters a row and 200 in all, a description takes at most five
    // rows.
    void item() override
    {
        const db::Query& i = *itens_;
        soma_ += num(i, "VALOR_TOTAL");
        ++paginaLinhas_;
        rd_.Imp(linha_, 57, AlinhaDireita(format::FormatFloat(QStringLiteral("00#.###"), num(i, "QUANTIDADE")), 7));
        rd_.Imp(linha_, 69, AlinhaDireita(format::FormatFloat(QStringLiteral("###,##0.0000"), num(i, "VALOR_UNITARIO")), 8));
        rd_.Imp(linha_, 81, AlinhaDireita(format::FormatFloat(kValor, num(i, "VALOR_TOTAL")), 10));
        const QString d = frame::JuntaLinhas(ra(de(i, "DESCRICAO")));
        rd_.Imp(linha_, 14, d.left(40));
        pedacosDescricao(d, 14, 40, 200);
        if (nulo(i, "OBSERVACAO")) {
            ++linha_;
            return;
        }
        const QString o = de(i, "OBSERVACAO");
        observacao(linha_, 5, o, ra(o));
    }

    void quebra() override
    {
        estrela(43, 2, 10);
        estrela(43, 19, 10);
        estrela(43, 72, 19);
        estrela(46, 2, 40);
        estrela(46, 56, 1);
        estrela(46, 59, 10);
        estrela(46, 76, 12);
        estrela(48, 2, 40);
        estrela(48, 50, 21);
        estrela(48, 73, 2);
        estrela(48, 76, 13);
        estrela(50, 2, 7);
        estrela(50, 12, 7);
        estrela(50, 70, 10);
        estrela(50, 85, 10);
        rd_.Novapagina();
        cabecalho();
        linha_ = 18;
    }

    void deTransporte() override
    {
        rd_.Imp(linha_, 28, QStringLiteral("DE TRANSPORTE ..... ") + format::FormatFloat(kValor, soma_));
        ++linha_;
    }

    void rodape() override
    {
        corpo(38, 5, true);
        // Both amounts come from the invoice's tax entry of type 11; when there is none, the cells
        // show a formatted zero instead of staying empty.
        auto q = ConsultaPropria({QStringLiteral("SELECT ts.base_calculo,"), QStringLiteral("      ts.imposto_debitado"),
                                  QStringLiteral(" FROM talvo_fis.tributacao_saida ts"),
                                  QStringLiteral("WHERE ts.sequencial_nota_saida = :sequencial_nota_saida"),
                                  QStringLiteral("  AND ts.codigo_tipo_imposto = 11")});
        q->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetAsFloat(valor("sequencial_nota_saida"));
        q->Open();
        const auto v = [](double x) { return format::FormatFloat(kValor, x); };
        rd_.Imp(43, 6, v(q->Eof() ? 0 : num(*q, "base_calculo")));
        rd_.Imp(43, 21, v(q->Eof() ? 0 : num(*q, "imposto_debitado")));
        rd_.Imp(43, 75, v(valor("VALOR_TOTAL")));
        rd_.Imp(46, 2, ra(texto("razao_social_transportadora")));
        rd_.Imp(46, 56, texto("tipo_frete"));
        rd_.Imp(46, 59, texto("PLACA_VEICULO"));
        rd_.Imp(46, 77, texto("cgc_transportadora"));
        rd_.Imp(48, 2, ra(texto("endereco_transportadora")));
        rd_.Imp(48, 50, ra(texto("cidade_transportadora")));
        rd_.Imp(48, 73, texto("uf_transportadora"));
        rd_.Imp(48, 77, texto("inscricao_estadual_transp"));
        rd_.Imp(50, 6, texto("quantidade_volumes"));
        rd_.Imp(50, 15, texto("especie_volumes"));
        rd_.Imp(50, 71, format::FormatFloat(QStringLiteral("###.000"), valor("peso_bruto")));
        rd_.Imp(50, 86, format::FormatFloat(QStringLiteral("###.000"), valor("peso_liquido")));
        // The lote_ flag suppresses the additional observations here too, but this form prints no
        // packing statement.
        if (lote_ || nulo(*notas_, "OBSERVACOES_ADICIONAIS"))
            return;
        const QString a = frame::JuntaLinhas(texto("OBSERVACOES_ADICIONAIS"));
        if (a.size() <= 41) {
            rd_.Imp(52, 2, ra(a));
            return;
        }
        for (int i = 0; i < 4 && a.size() > 42 * i; ++i)
            rd_.ImpF(52 + i, 2, ra(a.mid(42 * i, 42)), comp12);
    }
};

// With invoices of several companies selected, the highest code picks the form for all of them. An
// aggregate without grouping returns one row even for an empty selection, so the end of the query
// is not tested.
double EmpresaQuebral()
{
    auto q = ConsultaPropria({QStringLiteral(" SELECT max(codigo_empresa) codigo_empresa"),
                              QStringLiteral("   FROM talvo_mat.nota_saida"),
                              QStringLiteral("  WHERE sequencial_nota_saida in (select numero from talvo.clausula_in where chave = 0)")});
    q->Open();
    return q->FieldByName(QStringLiteral("codigo_empresa"))->AsFloat();
}

} // namespace

// The company branches count on Abort not returning: if it did, the plant's form would be printed
// after the company's. A caller therefore gets control back in the normal way only from the
// plant's own form.
void ImprimeNotaAvulsaQuebral(void* owner, void* printer)
{
    const double empresa = EmpresaQuebral();
    if (empresa == 3) {
        ImprimeNotaAvulsaQuebralEmpresa3(owner, printer);
        ui::Abort();
    }
    if (empresa == 7) {
        ImprimeNotaAvulsaQuebralEmpresa7(owner, printer);
        ui::Abort();
    }
    NotaQuebralPrincipal(printer).imprime();
}

void ImprimeNotaAvulsaQuebralEmpresa3(void* /*owner*/, void* printer)
{
    NotaQuebralEmpresa3(printer).imprime();
}

void ImprimeNotaAvulsaQuebralEmpresa7(void* /*owner*/, void* printer)
{
    NotaQuebralEmpresa7(printer).imprime();
}

} // namespace talvo::layouts
