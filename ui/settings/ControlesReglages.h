// Makes the controls of the settings windows at their layout positions, in
// the system font at 12 pixels (the layouts are in pixels of a 72-dpi
// screen), each named so that tests and the window find it.
#pragma once

#include <QFont>
#include <QString>

#include <string>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class ControlesReglages {
public:
    explicit ControlesReglages(QWidget* parent);

    QLabel* etiquette(const char* nom, int x, int y, int l, int h, const std::string& texte) const;
    QCheckBox* caseACocher(const char* nom, int x, int y, int l, int h, const std::string& texte,
                           const std::string& aide) const;
    QLineEdit* champ(const char* nom, int x, int y, int l, int h, const std::string& aide) const;
    QPushButton* bouton(const char* nom, int x, int y, int l, int h, const std::string& texte) const;
    QComboBox* menu(const char* nom, int x, int y, int l, int h, const std::string& aide) const;
    QFrame* separateur(const char* nom, int x, int y, int l, int h) const;

    const QFont& police() const { return police_; }

private:
    QWidget* parent_;
    QFont police_;
};

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
