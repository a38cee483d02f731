// The controller's editor: CodeMirror, pinned in web/package-lock.json and bundled by the build
// into the site (editor/editor.js), loaded only when the visitor opens the controller. Only what a
// short program wants: line numbers, undo, brackets, indentation and colours, and the editor's own
// keys; Tab is left to move between the page's controls, as a keyboard user expects.
import { defaultKeymap, history, historyKeymap } from '@codemirror/commands';
import { bracketMatching, HighlightStyle, indentOnInput, StreamLanguage, syntaxHighlighting } from '@codemirror/language';
import { javascript } from '@codemirror/legacy-modes/mode/javascript';
import { EditorState } from '@codemirror/state';
import { drawSelection, EditorView, highlightActiveLine, keymap, lineNumbers } from '@codemirror/view';
import { tags } from '@lezer/highlight';

// The page's own colours, light on dark, each at least 4.5 times the background's contrast.
const theme = EditorView.theme({
  '&': { color: '#dddddd', backgroundColor: '#111111' },
  '.cm-content': { caretColor: '#ffffff', fontFamily: 'monospace' },
  '.cm-gutters': { backgroundColor: '#1a1a1a', color: '#999999', border: 'none' },
  '.cm-activeLine': { backgroundColor: '#262626' },
  '.cm-activeLineGutter': { backgroundColor: '#262626' },
  '&.cm-focused': { outline: '2px solid #55aaff' },
  '&.cm-focused .cm-selectionBackground, .cm-selectionBackground': { backgroundColor: '#2f4a6a' },
  '&.cm-focused .cm-matchingBracket': { backgroundColor: '#3a5a3a' },
}, { dark: true });
const colours = HighlightStyle.define([
  { tag: tags.comment, color: '#aaaaaa', fontStyle: 'italic' },
  { tag: tags.keyword, color: '#ff9dd2' },
  { tag: [tags.number, tags.bool, tags.null], color: '#ffcc66' },
  { tag: tags.string, color: '#99dd88' },
  { tag: [tags.definition(tags.variableName), tags.function(tags.variableName)], color: '#88ccff' },
  { tag: tags.propertyName, color: '#cccccc' },
]);

// An editor in Parent holding Text, named Label for a screen reader; Changed hears every edit.
export function makeEditor(parent, { text, label, changed }) {
  const view = new EditorView({
    parent,
    state: EditorState.create({
      doc: text,
      extensions: [
        lineNumbers(), history(), drawSelection(), indentOnInput(), bracketMatching(), highlightActiveLine(),
        theme, syntaxHighlighting(colours), StreamLanguage.define(javascript), EditorView.lineWrapping,
        keymap.of([...defaultKeymap, ...historyKeymap]),
        EditorView.contentAttributes.of({ 'aria-label': label }),
        EditorView.updateListener.of((update) => { if (update.docChanged) changed?.(); }),
      ],
    }),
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
