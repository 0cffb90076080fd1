#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QDialog;
class QMessageBox;
class QWidget;

// Every modal box and file dialog of the application goes through this seam, so tests can answer them.
class IAppDialogs {
public:
    enum class TAnswer { Yes, No, Cancel };

    virtual ~IAppDialogs() = default;
    // An information box titled "Borvik 2017" with an OK button.
    virtual void Information(QWidget* parent, const QString& text) = 0;
    // A question with Yes and No, and Cancel when asked for; closing the box answers Cancel (or No).
    virtual TAnswer Question(QWidget* parent, const QString& text, bool withCancel) = 0;
    // The Open dialog: returns the chosen file (empty when cancelled) and the 1-based position of the
    // chosen file type in `filterIndex` (which also gives the initial one).
    virtual QString OpenFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QStringList& filters, int& filterIndex) = 0;
    // The Save dialog: asks before overwriting; returns the chosen file, empty when cancelled.
    virtual QString SaveFileName(QWidget* parent, const QString& title, const QString& proposed,
                                 const QStringList& filters, const QString& defaultSuffix) = 0;
    // Runs a modal dialog and returns its result code.
    virtual int Exec(QDialog& dialog) = 0;
};

// The information box as the real dialogs show it, not yet shown.
std::unique_ptr<QMessageBox> InformationBox(QWidget* parent, const QString& text);

// The real boxes and dialogs.
class TQtAppDialogs : public IAppDialogs {
public:
    void Information(QWidget* parent, const QString& text) override;
    TAnswer Question(QWidget* parent, const QString& text, bool withCancel) override;
    QString OpenFileName(QWidget* parent, const QString& title, const QString& folder, const QStringList& filters,
                         int& filterIndex) override;
    QString SaveFileName(QWidget* parent, const QString& title, const QString& proposed, const QStringList& filters,
                         const QString& defaultSuffix) override;
    int Exec(QDialog& dialog) override;
};
