#include "history_schema.h"

namespace tikora {

const std::vector<SchemaStep>& schemaSteps() {
  static const std::vector<SchemaStep> steps = {
      {1,
       {R"(CREATE TABLE sessions (
             id INTEGER PRIMARY KEY,
             date_utc TEXT NOT NULL,
             set_kind TEXT NOT NULL CHECK (set_kind IN ('tutti', 'koch', 'scelti')),
             koch_lesson INTEGER NOT NULL,
             custom_set TEXT NOT NULL,
             character_cpm REAL NOT NULL,
             effective_cpm REAL NOT NULL,
             groups_set INTEGER NOT NULL,
             frequency_hz REAL NOT NULL,
             rise_fall_ms REAL NOT NULL,
             sent INTEGER NOT NULL,
             correct INTEGER NOT NULL,
             substituted INTEGER NOT NULL,
             dropped INTEGER NOT NULL,
             extra INTEGER NOT NULL,
             group_count INTEGER NOT NULL,
             perfect_groups INTEGER NOT NULL,
             error_rate REAL NOT NULL))",
        R"(CREATE TABLE session_characters (
             session_id INTEGER NOT NULL REFERENCES sessions (id) ON DELETE CASCADE,
             character TEXT NOT NULL,
             sent INTEGER NOT NULL,
             errors INTEGER NOT NULL,
             PRIMARY KEY (session_id, character)))"}},
      // The ids of results that came from the pending file, so that each is
      // added once.
      {2, {R"(CREATE TABLE taken_results (
             result_id TEXT PRIMARY KEY,
             session_id INTEGER NOT NULL REFERENCES sessions (id) ON DELETE CASCADE))"}},
      // What each exercise keyed: groups, words, calls, qcodes or qso; the
      // exercises from before are groups. And the recognition drills: each
      // character played, the key typed and the time from the character's
      // end to the key press.
      {3,
       {"ALTER TABLE sessions ADD COLUMN material TEXT NOT NULL DEFAULT 'groups'",
        R"(CREATE TABLE recognition_sessions (
             id INTEGER PRIMARY KEY,
             date_utc TEXT NOT NULL,
             characters TEXT NOT NULL,
             trouble TEXT NOT NULL))",
        R"(CREATE TABLE recognition_answers (
             session_id INTEGER NOT NULL REFERENCES recognition_sessions (id) ON DELETE CASCADE,
             position INTEGER NOT NULL,
             sent TEXT NOT NULL,
             typed TEXT NOT NULL,
             ms REAL NOT NULL,
             PRIMARY KEY (session_id, position)))"}},
      // The ids of drills that came from the pending file, so that each is
      // added once.
      {4, {R"(CREATE TABLE taken_drills (
             drill_id TEXT PRIMARY KEY,
             session_id INTEGER NOT NULL
               REFERENCES recognition_sessions (id) ON DELETE CASCADE))"}},
      // The scored sendings: the text, what was read, the comparison's counts
      // and the figures of the hand (spacings in dots, variations as the
      // standard deviation over the mean).
      {5, {R"(CREATE TABLE sending_sessions (
             id INTEGER PRIMARY KEY,
             date_utc TEXT NOT NULL,
             target TEXT NOT NULL,
             decoded TEXT NOT NULL,
             sent INTEGER NOT NULL,
             correct INTEGER NOT NULL,
             substituted INTEGER NOT NULL,
             dropped INTEGER NOT NULL,
             extra INTEGER NOT NULL,
             group_count INTEGER NOT NULL,
             perfect_groups INTEGER NOT NULL,
             unit_ms REAL NOT NULL,
             wpm REAL NOT NULL,
             cpm REAL NOT NULL,
             dash_to_dot REAL NOT NULL,
             element_spacing REAL NOT NULL,
             character_spacing REAL NOT NULL,
             word_spacing REAL NOT NULL,
             dot_count INTEGER NOT NULL, dot_ms REAL NOT NULL, dot_variation REAL NOT NULL,
             dash_count INTEGER NOT NULL, dash_ms REAL NOT NULL, dash_variation REAL NOT NULL,
             element_gap_count INTEGER NOT NULL, element_gap_ms REAL NOT NULL,
             element_gap_variation REAL NOT NULL,
             character_gap_count INTEGER NOT NULL, character_gap_ms REAL NOT NULL,
             character_gap_variation REAL NOT NULL,
             word_gap_count INTEGER NOT NULL, word_gap_ms REAL NOT NULL,
             word_gap_variation REAL NOT NULL))"}},
      // The band conditions each exercise was keyed under: the choice (a
      // preset's name, personalizzate, or nessuna) and the values, NULL for
      // a condition that was off; the exercises from before had none.
      {6,
       {"ALTER TABLE sessions ADD COLUMN conditions TEXT NOT NULL DEFAULT 'nessuna'",
        "ALTER TABLE sessions ADD COLUMN snr_db REAL",
        "ALTER TABLE sessions ADD COLUMN qsb_depth_db REAL",
        "ALTER TABLE sessions ADD COLUMN qsb_period_s REAL",
        "ALTER TABLE sessions ADD COLUMN qrm_offset_hz REAL",
        "ALTER TABLE sessions ADD COLUMN qrm_level_db REAL",
        "ALTER TABLE sessions ADD COLUMN qrm_cpm REAL",
        "ALTER TABLE sessions ADD COLUMN hand_percent REAL"}},
      // The fingerprint of the answer key a copy was checked against, NULL
      // for the window's own exercises; and the ids of results from the
      // pending file that the learner removed, so that none comes back.
      {7,
       {"ALTER TABLE sessions ADD COLUMN key_digest TEXT",
        "CREATE TABLE removed_results (result_id TEXT PRIMARY KEY)"}},
  };
  return steps;
}

int latestSchemaVersion() { return schemaSteps().back().version; }

}  // namespace tikora
