#include "ui/icons.h"

#include "base/record.h"
#include "ui/focus_ring.h"

#include <QtWidgets>

namespace vask {
namespace {

struct Picture {
    const char* names;
    const char* themeIcon;
    QStyle::StandardPixmap fallback;
};

const Picture pictures[] = {
    {"add", "list-add", QStyle::SP_FileDialogNewFolder},
    {"calculate", "accessories-calculator", QStyle::SP_ComputerIcon},
    {"calendar", "view-calendar", QStyle::SP_FileDialogListView},
    {"cancel", "dialog-cancel", QStyle::SP_DialogCancelButton},
    {"close exit", "window-close", QStyle::SP_DialogCloseButton},
    {"copy", "edit-copy", QStyle::SP_FileLinkIcon},
    {"croquis2", "map-globe", QStyle::SP_DriveNetIcon},
    {"cut", "edit-cut", QStyle::SP_DialogDiscardButton},
    {"delete", "edit-delete", QStyle::SP_TrashIcon},
    {"detail datagrid", "view-list-details", QStyle::SP_FileDialogDetailedView},
    {"djusistema2", "x-office-document", QStyle::SP_FileIcon},
    {"edit modify", "document-edit", QStyle::SP_FileDialogContentsView},
    {"export", "document-export", QStyle::SP_DriveFDIcon},
    {"first wztop", "go-first", QStyle::SP_MediaSkipBackward},
    {"folder", "document-open-folder", QStyle::SP_DirOpenIcon},
    {"hoja_resumen_p1", "x-office-spreadsheet", QStyle::SP_FileIcon},
    {"key", "dialog-password", QStyle::SP_MessageBoxQuestion},
    {"last bottom wzend", "go-last", QStyle::SP_MediaSkipForward},
    {"menu", "application-menu", QStyle::SP_FileDialogListView},
    {"new", "document-new", QStyle::SP_FileIcon},
    {"next wznext", "go-next", QStyle::SP_ArrowForward},
    {"ok", "dialog-ok-apply", QStyle::SP_DialogApplyButton},
    {"paste", "edit-paste", QStyle::SP_DialogOpenButton},
    {"pay pagos2", "view-financial-account-cash", QStyle::SP_DialogYesButton},
    {"person", "im-user", QStyle::SP_DirHomeIcon},
    {"preview", "document-print-preview", QStyle::SP_FileDialogInfoView},
    {"print wzprint", "document-print", QStyle::SP_FileDialogDetailedView},
    {"prior wzback", "go-previous", QStyle::SP_ArrowBack},
    {"remove", "list-remove", QStyle::SP_DialogDiscardButton},
    {"save wzsave", "document-save", QStyle::SP_DialogSaveButton},
    {"search wzlocate", "edit-find", QStyle::SP_FileDialogContentsView},
    {"undo wzundo", "edit-undo", QStyle::SP_BrowserReload},
    {"vask casa", "go-home", QStyle::SP_DirHomeIcon},
    {"zoom-in", "zoom-in", QStyle::SP_ArrowUp},
    {"zoom-out", "zoom-out", QStyle::SP_ArrowDown},
};

class Look final : public QProxyStyle {
public:
    Look() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override
    {
        return hint == SH_LineEdit_PasswordCharacter ? '*'
                                                     : QProxyStyle::styleHint(hint, option, widget, answer);
    }

    /// The pictures are grey already: greyed alone, a button that does nothing would look like one that
    /// works.
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap,
                                const QStyleOption* option) const override
    {
        const QPixmap grey = QProxyStyle::generatedIconPixmap(mode, pixmap, option);
        if (mode != QIcon::Disabled)
            return grey;
        QPixmap faded(grey.size());
        faded.setDevicePixelRatio(grey.devicePixelRatio());
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        painter.setOpacity(0.45);
        painter.drawPixmap(0, 0, grey);
        return faded;
    }
};

} // namespace

QIcon picture(const QString& name)
{
    for (const Picture& known : pictures)
        if (QString(known.names).split(' ').contains(name.section('.', 0, 0), Qt::CaseInsensitive)) {
            const QIcon icon = QIcon::fromTheme(known.themeIcon);
            return icon.isNull() ? QApplication::style()->standardIcon(known.fallback) : icon;
        }
    throwUnknown("la imagen", name);
}

QIcon windowIcon()
{
    // Each new window hands the window system its icon at every size, and drawings are not kept (see
    // applyLook): drawn once here, it is not drawn again from its vectors for every window.
    static const QIcon drawn = [] {
        const QIcon vectors = picture("vask.ico");
        QIcon pixels;
        for (const QSize& size : vectors.availableSizes())
            pixels.addPixmap(vectors.pixmap(size));
        return pixels.isNull() ? vectors : pixels;
    }();
    return drawn;
}

void applyLook()
{
    QApplication::setStyle(new Look);
    // The style keeps what it draws under keys that hold the widget's palette, and boxes and headers have
    // palettes of their own: every opening of a screen would add drawings that none uses again.
    QPixmapCache::setCacheLimit(0);
    // In pixels, so that the largest screen fits 1366 x 768 whatever the desktop's settings.
    QFont font("Liberation Sans");
    font.setPixelSize(13);
    QApplication::setFont(font);

    QPalette palette(QColor("#eef0f3"), QColor("#f3f4f6"));
    palette.setColor(QPalette::Highlight, QColor("#2f6db5"));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor("#f6f8fb"));
    // Clerks read closed boxes all day, so their text stays dark.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor("#454b54"));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor("#e9ebef"));
    palette.setColor(QPalette::Disabled, QPalette::AlternateBase, QColor("#e9ebef"));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor("#6b727c"));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor("#9299a3"));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor("#8d99a8"));
    QApplication::setPalette(palette);
    // A caption in rich text takes the text's colour when it is disabled; it greys as the plain ones do.
    QPalette captions = palette;
    captions.setColor(QPalette::Disabled, QPalette::Text,
                      palette.color(QPalette::Disabled, QPalette::WindowText));
    QApplication::setPalette(captions, "QLabel");
    ringTheFocus();

    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << "/usr/share/icons");
    QIcon::setThemeName("breeze");

    // Qt's own dialogs and the boxes' edit menu then speak the clerks' language. The locale stays as it is,
    // so that numbers keep their point.
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace vask
