#pragma once

#include <QWidget>

#include "practice_record.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSettings;
class QSpinBox;

namespace tikora {

class ConditionsRow;

// The exercise's settings at the top of the practice window: the characters
// (all, a Koch lesson, or a set of one's own), the material (groups, words,
// callsigns, Q-codes, a QSO), the character and effective
// speeds, the groups, the tone frequency and the rise and fall time; below
// them the band conditions. Each field has a label, the choices with an
// access key.
class SettingsRow final : public QWidget {
  Q_OBJECT

 public:
  explicit SettingsRow(QWidget* parent = nullptr);

  PracticeSettings settings() const;
  void setSettings(const PracticeSettings& settings);
  void selectKochLesson(int lesson);

  // The settings as the learner left them, and saving them back.
  void load(const QSettings& store);
  void save(QSettings& store) const;

  // The first and last field, for the window's focus order.
  QWidget* firstField() const;
  QWidget* lastField() const;

 private:
  void showKind();
  void showWordsPerMinute();

  QComboBox* kind_;
  QComboBox* material_;
  QSpinBox* koch_;
  QLineEdit* custom_;
  QSpinBox* cpm_;
  QSpinBox* effective_;
  QSpinBox* groups_;
  QSpinBox* frequency_;
  QSpinBox* riseFall_;
  QLabel* words_;
  ConditionsRow* conditions_;
};

}  // namespace tikora
