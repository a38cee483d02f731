// The controller's editor: CodeMirror, pinned in web/package-lock.json and bundled by the build
// into the site (editor/editor.js), loaded only when the visitor opens the controller. Tab is left
// to move between the page's controls, as a keyboard user expects; the editor's own keys indent.
import { basicSetup, EditorView } from 'codemirror';
import { javascript } from '@codemirror/lang-javascript';

// An editor in Parent holding Text, named Label for a screen reader; Changed hears every edit.
export function makeEditor(parent, { text, label, changed }) {
  const view = new EditorView({
    doc: text,
    parent,
    extensions: [
      basicSetup,
      javascript(),
      EditorView.lineWrapping,
      EditorView.contentAttributes.of({ 'aria-label': label }),
      EditorView.updateListener.of((update) => { if (update.docChanged) changed?.(); }),
    ],
  });
  return {
    text: () => view.state.doc.toString(),
    setText: (value) => view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: value } }),
    // Puts the cursor at the start of Line and shows it, as a fault's line is shown.
    goToLine: (line) => {
      const at = view.state.doc.line(Math.min(Math.max(line, 1), view.state.doc.lines)).from;
      view.dispatch({ selection: { anchor: at }, scrollIntoView: true });
      view.focus();
    },
  };
}
